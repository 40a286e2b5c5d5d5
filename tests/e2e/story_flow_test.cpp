// The stories in the composed client: the login fills the seen comics and
// marks the first one, a comic the world map reserved after a stage clear
// plays in the comic scene and is recorded when its last page is left, and
// a note among a stage's rewards, tapped, shows its overview until the note
// is owned, then its viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/ui_button.h"
#include "engine/input.h"
#include "ui/pic_enums.h"
#include "goods/reward_pic.h"
#include "goods/util_take.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/comics/story_viewer.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/notes/story_note_viewer.h"
#include "support/loopback_transport.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_reward_view.h"
#include "world_map/scene_map_links.h"

namespace {

using ns_story::story_enum;
using popup_index = ns_popup::popup_enum::index;
using fields = test_support::sent_form;
using reward_row = map::stage_select::stage::part_reward::item;

class story_flow : public e2e_support::composed_client_test {
 protected:
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::vector<int32_t> seen() {
    const auto& keys = ns_story::story_info_mgr::instance().index_list();
    return {keys.begin(), keys.end()};
  }
  std::vector<fields> sent(const std::string& in_name) const { return test_support::sent_forms(*server_, in_name); }

  // Stage 3 holds the packaged table's one note reward, INDEX2.
  static constexpr int32_t NOTE_STAGE = 3;
  static constexpr int32_t NOTE = 1;
  // Stage 3's node tapped on the map, then its stage select's reward tab.
  ::testing::AssertionResult open_stage_rewards() {
    if (::testing::AssertionResult node = tap_node(NOTE_STAGE); !node) return node;
    if (!shown_and_settled(popup_index::STAGE_SELECT))
      return ::testing::AssertionFailure() << "stage " << NOTE_STAGE << "'s select does not settle";
    return tap_until("item_reward", [] { return note_pic() != nullptr; }, 300, popup_index::STAGE_SELECT);
  }
  // The note's picture in the reward tab, once made.
  static const engine::game_object* note_pic() {
    ns_popup::popup* select = popups().get_item(popup_index::STAGE_SELECT);
    if (select == nullptr) return nullptr;
    for (const auto* row : select->owner()->get_components_in_children<reward_row>(false)) {
      const auto& data = row->data();
      const auto& reward = data && data->stage_reward_data ? data->stage_reward_data->reward_data() : nullptr;
      if (reward && reward->type() == ns_reward::reward_enum::STORY_NOTE && row->pic().pic())
        return row->pic().pic()->owner();
    }
    return nullptr;
  }
};

TEST_F(story_flow, the_login_fills_the_seen_comics_and_marks_the_first_one_when_the_server_lacks_it) {
  // The server's list without SCENE_1 (the goods section ends "21|0|1|end").
  ASSERT_TRUE(script_basic_info("|21|0|1|end|0|1|end|end|", "|21|0|1|end|1|end|end|"));
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(run_until([&] { return !sent("story_add_req").empty(); }));
  EXPECT_EQ(seen(), (std::vector<int32_t>{story_enum::SCENE_2, story_enum::SCENE_1}));
  EXPECT_EQ(sent("story_add_req"), (std::vector<fields>{{{"uid", KNOWN_UID}, {"idx", "0"}, {"db_idx", "1"}}}));
}

TEST_F(story_flow, a_comic_reserved_by_a_stage_clear_plays_page_by_page_and_is_recorded_on_the_way_to_the_map) {
  ASSERT_TRUE(reached_scene("lobby"));
  EXPECT_EQ(seen(), (std::vector<int32_t>{story_enum::SCENE_1, story_enum::SCENE_2}));
  map::map_mgr& maps = map::map_mgr::instance();
  maps.add_story_toon(story_enum::SCENE_2);  // seen: not reserved
  EXPECT_FALSE(maps.do_story());
  maps.add_story_toon(story_enum::SCENE_3);
  ASSERT_TRUE(maps.do_story());
  ASSERT_TRUE(reached_scene("story"));
  ns_story::story_viewer* viewer = nullptr;
  ASSERT_TRUE(run_until([&] {
    viewer = dynamic_cast<ns_story::story_viewer*>(popups().get_item(popup_index::STORY_VIEWER));
    return viewer && viewer->story() && !viewer->did_click();
  }));
  const int32_t pages = viewer->story()->page_count();
  ASSERT_GE(pages, 2);
  for (int32_t page = 1; page < pages; ++page) {
    ASSERT_TRUE(tap("btn_next", viewer->owner())) << page;
    run_until([] { return false; }, 2);
  }
  EXPECT_TRUE(sent("story_add_req").empty());  // recorded only when the viewer closes
  ASSERT_TRUE(tap("btn_start", viewer->owner()));
  ASSERT_TRUE(reached_scene("map"));
  ASSERT_TRUE(run_until([&] { return !sent("story_add_req").empty(); }));
  EXPECT_EQ(sent("story_add_req"), (std::vector<fields>{{{"uid", KNOWN_UID}, {"idx", "2"}, {"db_idx", "1"}}}));
  EXPECT_TRUE(ns_story::story_info_mgr::instance().is_exist(story_enum::SCENE_3));
}

TEST_F(story_flow, a_seen_comic_starts_only_when_forced_and_the_back_key_skips_it_without_a_second_record) {
  ASSERT_TRUE(reached_scene("lobby"));
  ns_story::story_mgr& stories = ns_story::story_mgr::instance();
  EXPECT_FALSE(stories.check_start(story_enum::SCENE_2, false));
  run_until([] { return false; }, 10);
  EXPECT_EQ(app_.scene_name(), "lobby");
  ASSERT_TRUE(stories.check_start(story_enum::SCENE_2, true));
  ASSERT_TRUE(reached_scene("story"));
  ASSERT_TRUE(run_until([] {
    const ns_popup::popup* viewer = popups().get_item(popup_index::STORY_VIEWER);
    return viewer && !viewer->did_click();
  }));
  engine::input::feed_key(engine::key_code::escape, true);  // the back key asks first
  engine::input::feed_key(engine::key_code::escape, false);
  ns_popup::popup* confirm = nullptr;
  ASSERT_TRUE(run_until([&] {
    confirm = popups().get_item(popup_index::COMMON_CONFIRM_POPUP);
    return confirm && !confirm->did_click();
  }));
  run_until([] { return false; }, 15);  // past its fade-in
  ASSERT_TRUE(tap("btn_confirm", confirm->owner()));
  ASSERT_TRUE(reached_scene("map"));
  EXPECT_TRUE(sent("story_add_req").empty());
}

TEST_F(story_flow, a_note_reward_shows_its_overview_until_owned_then_its_viewer_and_counts_on_the_map) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(open_stage_rewards());
  // The note in stage 3's rewards, not owned: its picture opens the overview.
  ASSERT_TRUE(tap_until(*note_pic(), [] { return popups().is_show(popup_index::STORY_NOTE_OVERVIEW); }));
  ASSERT_TRUE(shown_and_settled(popup_index::STORY_NOTE_OVERVIEW));
  ASSERT_TRUE(tap_until("btn_close", [] { return !popups().is_show(popup_index::STORY_NOTE_OVERVIEW); }, 120,
                        popup_index::STORY_NOTE_OVERVIEW));
  ASSERT_NE(ns_reward::util_take().take(ns_reward::reward_enum::STORY_NOTE, NOTE, 1, {}, false, true, true), nullptr);
  ASSERT_TRUE(run_until([&] { return !sent("story_note_add_req").empty(); }));
  EXPECT_EQ(sent("story_note_add_req"), (std::vector<fields>{{{"uid", KNOWN_UID}, {"idx", "1"}, {"db_idx", "1"}}}));
  const ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  EXPECT_EQ(map.story_note_count(), 1);
  EXPECT_EQ(map.story_note_total_count(), 19);
  // Owned now: the same picture opens the viewer on the note.
  ns_story_note::story_note_viewer* viewer = nullptr;
  const auto viewer_shows = [&] {
    viewer = dynamic_cast<ns_story_note::story_note_viewer*>(popups().get_item(popup_index::STORY_NOTE_VIEWER));
    return popups().is_show(popup_index::STORY_NOTE_VIEWER) && viewer && viewer->note_obj();
  };
  ASSERT_TRUE(tap_until(*note_pic(), viewer_shows));
  EXPECT_EQ(viewer->note_obj()->name(), "2");
  EXPECT_FALSE(popups().is_show(popup_index::STORY_NOTE_OVERVIEW));
  ASSERT_TRUE(shown_and_settled(popup_index::STORY_NOTE_VIEWER));
  EXPECT_TRUE(tap_until("btn_close", [] { return !popups().is_show(popup_index::STORY_NOTE_VIEWER); }, 120,
                        popup_index::STORY_NOTE_VIEWER));
}

}  // namespace
