// The ten talk scripts run on the overlay alone, read off its talk boxes:
// step counts, who speaks which key on which side, the timed fall, and the
// record made once.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_graphic.h"
#include "frame/tag_enum.h"
#include "stories/scenes/story_scene_test_fixture.h"
#include "stories/tutorials/story_talk_scripts.h"
#include "ui/talk.h"
#include "ui/tutorial_controller.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_ui.h"

namespace story_scene_test {
namespace {

// Drives the real tutorial manager through taps and compares what the talk boxes show with texts
// from the language manager, so the expectations hold whatever wording the language file has.
class talk_scripts : public fixture {
 protected:
  // The base fixture is set up first because the overlay is added on top of it; the one step
  // afterwards runs before a test starts a script.
  void SetUp() override {
    fixture::SetUp();
    controller_ = add_tutorial_overlay();
    step();
  }
  // Starts the script forced and taps until it shows the step.
  void run_to(tutorial_enum::index in_index, int in_step) {
    ASSERT_TRUE(tutorial_mgr::instance().start(in_index, true));
    ASSERT_TRUE(run_until([in_index] { return playing(in_index); }, 1.0f));
    // Step 0 is the opening mask, which passes without a tap, so the helper waits for step 1
    // before it begins to press.
    ASSERT_TRUE(run_until([] { return tutorial_mgr::instance().current_step() >= 1; }, 1.0f));
    while (tutorial_mgr::instance().current_step() < in_step && playing(in_index)) press_return();
    // The loop also stops when the script ends early, so the exact step is checked here. A failed
    // ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(tutorial_mgr::instance().current_step(), in_step);
  }
  // "name|text|portrait" of the talk box on that side.
  std::string box(tutorial_enum::msg_dir in_side) const {
    ns_tutorial::tutorial_ui* ui = controller_->get_tutorial_ui();
    if (ui == nullptr) return "no overlay";
    const ns_tutorial::talk* talk = in_side == tutorial_enum::LEFT ? ui->talk_left() : ui->talk_right();
    // The words returned for a missing overlay or an inactive box contain no separator, so a
    // failed comparison prints the reason instead of an empty text.
    if (talk == nullptr || !talk->owner()->active_self()) return "hidden";
    const engine::sprite_ptr& pic = talk->img_pic()->get_sprite();
    return talk->txt_name()->get_text() + "|" + talk->txt_desc()->get_text() + "|" + (pic ? pic->name : "");
  }
  // Builds the expected string in the format of box(). Name and line go through the language
  // manager; the portrait is compared as the plain sprite name.
  static std::string line(const char* in_name, const char* in_key, const char* in_pic) {
    const lang_mgr& lang = lang_mgr::instance();
    return lang.get_text(in_name) + "|" + lang.get_text(in_key) + "|" + in_pic;
  }

  ns_tutorial::tutorial_controller* controller_ = nullptr;
};

TEST_F(talk_scripts, each_script_has_its_step_count) {
  struct row {
    tutorial_enum::index index;
    int32_t steps;
  };
  // The counts include the mask: STORY_MORVELANE_1 is 1 mask, 3 lines and 1 timed row, hence 5;
  // STORY_MORVELANE_2 is 1 and 13, hence 14.
  const row rows[] = {{tutorial_enum::STORY_MORVELANE_1, 5},        {tutorial_enum::STORY_MORVELANE_2, 14},
                      {tutorial_enum::STORY_PETER_AS_1, 3},         {tutorial_enum::STORY_PETER_AS_2, 3},
                      {tutorial_enum::STORY_NOTE_1_1, 4},           {tutorial_enum::STORY_NOTE_1_2, 5},
                      {tutorial_enum::STORY_AS_REVIVAL_BEFORE, 8},  {tutorial_enum::STORY_MOON, 10},
                      {tutorial_enum::STORY_AS_REVIVAL_AFTER_1, 30}, {tutorial_enum::STORY_AS_REVIVAL_AFTER_2, 4}};
  ns_tutorial::tuto_type_factory factory;
  for (const row& each : rows) {
    const auto made = factory.make(each.index);
    ASSERT_NE(made, nullptr) << each.index;
    EXPECT_EQ(made->step_end(), each.steps) << each.index;
    EXPECT_EQ(made->type(), each.index);
    // Every line has a text in the language file.
    for (const ns_tutorial::step_row& step : ns_tutorial::story_talk_rows(each.index)) {
      // The mask and the timed row have no key to look up.
      if (step.kind != ns_tutorial::step_kind::TALK) continue;
      EXPECT_FALSE(lang_mgr::instance().get_text(step.key).empty()) << step.key;
    }
  }
}

TEST_F(talk_scripts, the_lines_show_their_speaker_key_and_side) {
  struct row {
    tutorial_enum::index index;
    int step;
    tutorial_enum::msg_dir side;
    const char* name;
    const char* key;
    const char* pic;
  };
  // The cases favour steps where key and step number differ, such as step 10 with TALK_9_1. Steps
  // 16 and 17 also check that NOEL's line moves from the right box to the left.
  const row rows[] = {
      {tutorial_enum::STORY_MORVELANE_2, 10, tutorial_enum::RIGHT, "IZARIA", "STORY_MORVELANE_2_TALK_9_1", "izaria"},
      {tutorial_enum::STORY_MORVELANE_1, 1, tutorial_enum::LEFT, "AARON", "STORY_MORVELANE_1_TALK_1", "aaron"},
      {tutorial_enum::STORY_PETER_AS_1, 2, tutorial_enum::RIGHT, "PETER", "STORY_PETER_AS_1_TALK_2", "peter"},
      {tutorial_enum::STORY_AS_REVIVAL_AFTER_1, 16, tutorial_enum::RIGHT, "NOEL", "STORY_AS_REVIVAL_AFTER_1_15_1", "noel"},
      {tutorial_enum::STORY_AS_REVIVAL_AFTER_1, 17, tutorial_enum::LEFT, "NOEL", "STORY_AS_REVIVAL_AFTER_1_15_2", "noel"},
  };
  for (const row& each : rows) {
    run_to(each.index, each.step);
    EXPECT_EQ(box(each.side), line(each.name, each.key, each.pic)) << each.index << " step " << each.step;
    // The script must be ended before the next case, since the last two cases start the same one
    // again.
    tutorial_mgr::instance().end(true);
    step(2);
  }
}

TEST_F(talk_scripts, a_hero_line_shows_in_the_box_of_its_side) {
  run_to(tutorial_enum::STORY_NOTE_1_1, 3);
  const std::string shown = box(tutorial_enum::RIGHT);
  // Checks the line's text only, leaving the hero's name and portrait open.
  EXPECT_NE(shown.find(lang_mgr::instance().get_text("STORY_NOTE_1_TALK_3")), std::string::npos) << shown;
}

TEST_F(talk_scripts, morvelane_1_ends_2_s_after_its_third_line_without_a_tap) {
  run_to(tutorial_enum::STORY_MORVELANE_1, 3);
  press_return();  // the third line's tap: the fall
  ASSERT_EQ(tutorial_mgr::instance().current_step(), 4);
  // The two waits bracket the 2 second delay: still playing at 1.9, over at 2.1.
  step_seconds(1.9f);
  EXPECT_TRUE(playing(tutorial_enum::STORY_MORVELANE_1));
  step_seconds(0.2f);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::STORY_MORVELANE_1}));
}

TEST_F(talk_scripts, a_script_is_recorded_and_reported_when_made_and_a_replay_reports_nothing_more) {
  run_to(tutorial_enum::STORY_MOON, 1);
  // Checked at step 1, so the record exists long before the script is finished.
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_MOON));
  tutorial_mgr::instance().end(true);
  step(2);
  run_to(tutorial_enum::STORY_MOON, 1);
  // Two forced starts, yet one request in the list: the replay added none.
  EXPECT_EQ(reports_, std::vector<std::string>{"tuto_add_req"});
}

}  // namespace
}  // namespace story_scene_test
