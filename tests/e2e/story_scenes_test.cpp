// The scripted story scenes in the composed client, for a player whose two
// morvelane talks the server has not recorded: a stage cleared in play opens
// the scene its story event names; a reserved story event plays its scene
// from the world map's do_story, its talk is tapped through and the player
// lands on the world map, the talk reported once; the back key's skip
// leaves a scene before its talk, the talk's own skip button during it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "stage_play.h"
#include "engine/input.h"
#include "support/loopback_transport.h"
#include "ui/popup.h"
#include "frame/scene_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;
using fields = test_support::sent_form;

class story_scenes : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    ASSERT_TRUE(script_basic_info("|33|38|39|40|", "|33|40|"));
  }
  std::vector<fields> sent(const std::string& in_name) const { return test_support::sent_forms(*server_, in_name); }
  void press(engine::key_code in_key) {
    engine::input::feed_key(in_key, true);
    run_until([] { return false; }, 1);
    engine::input::feed_key(in_key, false);
    run_until([] { return false; }, 2);
  }
  static bool playing(tutorial_enum::index in_index) {
    const ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
    return tutorials.is_playing({in_index}) && tutorials.current_state() == ns_tutorial::tutorial_mgr::PLAYING;
  }
};

TEST_F(story_scenes, a_stage_cleared_in_play_opens_the_scene_of_its_story_event) {
  ASSERT_TRUE(reached_scene("lobby"));
  client::stage_play play(app_, 1, 5);  // stage 1 names the first morvelane scene
  ASSERT_TRUE(run_until([&] { return app_.scene_name() == "story_morvelane_1" || play.is_stopped(); }, 60 * 60 * 8, 1))
      << app_.scene_name();
  EXPECT_EQ(app_.scene_name(), "story_morvelane_1") << client::stage_play::step_name(play.current_step());
}

TEST_F(story_scenes, a_reserved_story_event_plays_its_scene_and_its_talk_leads_to_the_world_map) {
  ASSERT_TRUE(reached_scene("lobby"));
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story_event(tutorial_enum::STORY_MORVELANE_2);  // what a stage clear reserves
  ASSERT_TRUE(maps.do_story());
  ASSERT_TRUE(reached_scene("story_morvelane_2"));
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MORVELANE_2); }));
  for (int i = 0; i < 20 && playing(tutorial_enum::STORY_MORVELANE_2); ++i) press(engine::key_code::enter);
  ASSERT_TRUE(reached_scene("map"));
  const fields report{{"uid", KNOWN_UID}, {"idx", "39"}, {"db_idx", "1"}};
  const auto reports = [&] {
    const std::vector<fields> all = sent("tuto_add_req");
    return std::count(all.begin(), all.end(), report);
  };
  ASSERT_TRUE(run_until([&] { return reports() > 0; }));
  EXPECT_EQ(reports(), 1);
  // Played once: the event is not reserved again.
  maps.add_story_event(tutorial_enum::STORY_MORVELANE_2);
  EXPECT_FALSE(maps.do_story());
}

TEST_F(story_scenes, the_back_key_skip_leaves_the_fall_scene_before_its_talk) {
  ASSERT_TRUE(reached_scene("lobby"));
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story_event(tutorial_enum::STORY_MORVELANE_1);
  ASSERT_TRUE(maps.do_story());
  ASSERT_TRUE(reached_scene("story_morvelane_1"));
  // Recorded at the opening, before its talk.
  ASSERT_TRUE(run_until([] { return ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_MORVELANE_1); }));
  press(engine::key_code::escape);
  ns_popup::popup* confirm = nullptr;
  ASSERT_TRUE(run_until([&] {
    confirm = ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP);
    return confirm && !confirm->did_click();
  }));
  EXPECT_FALSE(playing(tutorial_enum::STORY_MORVELANE_1));
  run_until([] { return false; }, 15);  // past its fade-in
  ASSERT_TRUE(tap("btn_confirm", confirm->owner()));
  ASSERT_TRUE(reached_scene("map"));
}

// The talk's own skip button, tapped and confirmed, leaves the scene as the
// back key's skip does: one scene change, to the world map, and no talk
// left running there.
TEST_F(story_scenes, the_talk_overlays_skip_button_leaves_the_scene_for_the_world_map) {
  ASSERT_TRUE(reached_scene("lobby"));
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story_event(tutorial_enum::STORY_MORVELANE_2);
  ASSERT_TRUE(maps.do_story());
  ASSERT_TRUE(reached_scene("story_morvelane_2"));
  ASSERT_TRUE(run_until([] { return playing(tutorial_enum::STORY_MORVELANE_2); }));
  run_until([] { return false; }, 15);
  const int asked_before = ns_scene::scene_mgr::instance()->change_request_count();
  ASSERT_TRUE(tap("btn_skip"));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_POPUP); }));
  run_until([] { return false; }, 15);  // past its fade-in
  ASSERT_TRUE(tap(ns_popup::popup_enum::index::COMMON_POPUP, "btn_yes"));
  ASSERT_TRUE(reached_scene("map")) << app_.scene_name();
  run_until([] { return false; }, 60);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->change_request_count() - asked_before, 1);
  EXPECT_FALSE(ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::NONE}));
}

}  // namespace
