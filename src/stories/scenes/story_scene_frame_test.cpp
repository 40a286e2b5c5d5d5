// The scripted scene frame on the talk-only scene and the fall scene: the
// back key's skip question, the one scene change of a skip, the state
// switch rules, time standing still during a talk, replays, and the way on.
#include <gtest/gtest.h>

#include "engine/ui_button.h"
#include "ui/popup.h"
#include "frame/game_event_mgr.h"
#include "stories/scenes/scene_story_morvelane_1.h"
#include "stories/scenes/scene_story_morvelane_2.h"
#include "stories/scenes/story_scene_build.h"
#include "stories/scenes/story_scene_states.h"
#include "stories/scenes/story_scene_test_fixture.h"

namespace story_scene_test {
namespace {

using ns_popup::popup_enum;
namespace talk_scene = ns_scene_story_cinema_morvelane_2;
namespace fall_scene = ns_scene_story_cinema_morvelane_1;
constexpr auto CONFIRM = popup_enum::index::COMMON_CONFIRM_POPUP;

class scene_frame : public fixture {
 protected:
  talk_scene::scene_story_morvelane_2* open_talk_scene() {
    return open<talk_scene::scene_story_morvelane_2>(ns_scene_story_ingame::build_scene_story_morvelane_2,
                                                       "story_morvelane_2", ns_scene::scene_enum::STORY_MORVELANE_2);
  }
  fall_scene::scene_story_morvelane_1* open_fall_scene() {
    return open<fall_scene::scene_story_morvelane_1>(ns_scene_story_ingame::build_scene_story_morvelane_1,
                                                       "story_morvelane_1", ns_scene::scene_enum::STORY_MORVELANE_1);
  }
  using fall_state = ns_scene_story_ingame::state_timed<fall_scene::scene_story_morvelane_1>;
  // Runs the scene into its fall; the fall state, null when it is not reached.
  fall_state* run_to_fall(fall_scene::scene_story_morvelane_1* in_scene) {
    if (in_scene == nullptr) return nullptr;
    const auto in_fall = [in_scene] { return in_scene->brain_concrete()->current_state_type() == fall_scene::enums::FALL; };
    if (!run_until(in_fall, 1.0f)) return nullptr;
    return dynamic_cast<fall_state*>(in_scene->get_state(fall_scene::enums::FALL));
  }
  static bool confirm_shown() { return ns_popup::popup_mgr::instance().is_show(CONFIRM); }
  void back_key() {
    game_event_mgr::instance().dispatch_skip_confirm();
    step(20);
  }
};

TEST_F(scene_frame, the_back_key_toggles_the_skip_question_and_its_confirm_leaves_with_one_scene_change) {
  auto* scene = open_talk_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MORVELANE_2); }, 2.0f));
  back_key();
  ASSERT_TRUE(confirm_shown());
  back_key();
  EXPECT_FALSE(confirm_shown());
  EXPECT_TRUE(playing(tutorial_enum::STORY_MORVELANE_2));  // where it was
  back_key();
  ASSERT_TRUE(confirm_shown());
  auto* popup = ns_popup::popup_mgr::instance().get_item(CONFIRM);
  ASSERT_NE(popup, nullptr);
  popup->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step_seconds(4.0f);
  EXPECT_FALSE(tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
  EXPECT_EQ(count_loads("loading"), 1);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::MAP);
}

// A talk skipped on its own (the overlay's skip button) leaves as the skip
// question does: one scene change, and the scene's states stand still meanwhile.
TEST_F(scene_frame, a_skipped_talk_end_leaves_the_scene_with_one_scene_change) {
  auto* scene = open_talk_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MORVELANE_2); }, 2.0f));
  tutorial_mgr::instance().end(true);
  EXPECT_TRUE(scene->controller_concrete()->is_leaving());
  step_seconds(4.0f);
  EXPECT_EQ(count_loads("loading"), 1);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::MAP);
}

TEST_F(scene_frame, a_state_change_to_the_current_state_is_refused_and_a_check_of_0_is_not_enforced) {
  auto* scene = open_fall_scene();
  fall_state* fall = run_to_fall(scene);
  ASSERT_NE(fall, nullptr);
  step(6);
  const float before = fall->time();
  EXPECT_EQ(scene->change_state(fall_scene::enums::FALL, -1), 0);
  EXPECT_EQ(fall->time(), before);  // not entered again
  EXPECT_EQ(scene->change_state(fall_scene::enums::IDLE, fall_scene::enums::RESET), 0);  // the check holds
  EXPECT_EQ(scene->change_state(fall_scene::enums::IDLE, 0), 1);
  EXPECT_EQ(scene->brain_concrete()->prev_state_type(), fall_scene::enums::FALL);
  // A scene of another class has no brain of this one: the typed getters give null.
  EXPECT_NE(scene->controller_concrete(), nullptr);
  EXPECT_EQ(dynamic_cast<talk_scene::brain*>(scene->brain()), nullptr);
}

TEST_F(scene_frame, a_timed_state_stands_still_while_a_talk_plays_and_while_paused) {
  auto* scene = open_fall_scene();
  fall_state* fall = run_to_fall(scene);
  ASSERT_NE(fall, nullptr);
  ASSERT_TRUE(tutorial_mgr::instance().start(tutorial_enum::STORY_MORVELANE_2, true));
  step(3);
  const float at_talk = fall->time();
  step_seconds(3.0f);
  EXPECT_EQ(fall->time(), at_talk);
  EXPECT_EQ(scene->brain_concrete()->current_state_type(), fall_scene::enums::FALL);
  tutorial_mgr::instance().end(true);
  // The skip above leaves the scene; pausing holds the fall until then too.
  game_info_mgr::instance().set_is_pause(true);
  const float rot = scene->current_rot();
  step_seconds(1.0f);
  EXPECT_EQ(fall->time(), at_talk);
  EXPECT_EQ(scene->current_rot(), rot);
}

TEST_F(scene_frame, a_replayed_scene_plays_its_recorded_talk_and_reports_nothing_again) {
  ns_tutorial::tutorial_info_mgr::instance().push_data(tutorial_enum::STORY_MORVELANE_2, false, false);
  auto* scene = open_talk_scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MORVELANE_2); }, 2.0f));
  EXPECT_EQ(count_reports(), 0);
}

TEST_F(scene_frame, the_opening_records_the_talk_once_and_next_scene_skips_a_recorded_event_for_the_comic_then_the_map) {
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story_event(tutorial_enum::STORY_MOON);  // pending now, recorded below
  std::vector<int32_t> comics;
  map::map_mgr_links::instance().start_story = [&comics](int32_t in_index) {
    comics.push_back(in_index);
    return false;
  };
  maps.add_story_toon(4);
  auto* scene = open_talk_scene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(reports_, std::vector<std::string>{"tuto_add_req"});
  ns_tutorial::tutorial_info_mgr::instance().push_data(tutorial_enum::STORY_MOON, false, false);
  EXPECT_EQ(scene->controller_concrete()->next_scene(), 1);
  EXPECT_EQ(comics, std::vector<int32_t>{4});
  EXPECT_EQ(ns_scene::scene_mgr::instance()->reserved_scene_index(), ns_scene::scene_enum::MAP);
}

}  // namespace
}  // namespace story_scene_test
