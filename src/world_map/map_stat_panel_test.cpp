/*
 * Runs both panels on a bare parent object and reads the texts their entries show. Counters and
 * links are set by hand, and changes are sent through the real events, so the path from event to
 * entry text is covered. The fixture registers the templates first, as a panel built without them
 * would have no entries.
 */
#include <gtest/gtest.h>

#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_panel.h"
#include "world_map/scene_map.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {
namespace {

using stat_type = map::map_enum::stat_type;

class stat_panels : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    register_map_scene_templates();
    map::map_stat_info_mgr::instance().init();
  }
  void TearDown() override {
    // The links are shared by the whole process. Resetting them keeps one test's lambdas from
    // answering in the next.
    scene_map_links::instance() = scene_map_links{};
    popup_fixture::TearDown();
  }
};

TEST_F(stat_panels, story_entries_count_with_commas_and_redraw_on_their_event) {
  map::map_stat_info_mgr& stats = map::map_stat_info_mgr::instance();
  // Set before the panel is built: an entry reads its counter when created and again only on an
  // event.
  stats.set_total_count(stat_type::REWARD_BOX, 12000);
  stats.set_have_count(stat_type::REWARD_BOX, 1234);
  const map_stat* panel = build_map_stat(*engine::create_object("hud"));
  step(1);
  const map_stat_item* entry = panel->get_item(stat_type::REWARD_BOX);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->txt_value()->get_text(), "1,234/12,000");
  // The scene root's dungeon count: only dungeons with data, owned when reachable.
  scene_map_links& l = scene_map_links::instance();
  // Three dungeons with data, of which only 16 passes the check below, hence the "1/3".
  l.dungeon_index_list = [] { return std::vector<int32_t>{6, 16, 20}; };
  l.dungeon_check_clear_prev_stage = [](int32_t in_scene, bool) { return in_scene == 16; };
  ASSERT_EQ(refresh_map_stat_dungeon(), 1);
  ASSERT_NE(panel->get_item(stat_type::DUNGEON), nullptr);
  EXPECT_EQ(panel->get_item(stat_type::DUNGEON)->txt_value()->get_text(), "1/3");
  EXPECT_EQ(panel->get_item(stat_type::NONE), nullptr);
}

TEST_F(stat_panels, the_guild_attack_count_is_red_until_ten) {
  const map_stat_guild* panel = build_map_stat_guild(*engine::create_object("hud_guild"));
  step(1);
  map_stat_guild_item* attack = panel->get_item(guild_stat::ATTACK_COUNT);
  ASSERT_NE(attack, nullptr);
  // SEASON is the one named statistic besides NONE that gets no entry.
  EXPECT_EQ(panel->get_item(guild_stat::SEASON), nullptr);
  EXPECT_EQ(attack->txt_value()->get_text(), "<color=#FF0000>0</color>/10");
  // The third value is the attack count. 9 is the last red count and 10 the first plain one, so
  // the two calls test both sides of the limit.
  scene_map_events::instance().event_score_my_record_refresh.dispatch(1500, 2, 9);
  EXPECT_EQ(attack->txt_value()->get_text(), "<color=#FF0000>9</color>");
  scene_map_events::instance().event_score_my_record_refresh.dispatch(1500, 2, 10);
  EXPECT_EQ(attack->txt_value()->get_text(), "10");
  // Without a symbol sprite the guild entry hides its image.
  const map_stat_guild_item* guild = panel->get_item(guild_stat::GUILD);
  ASSERT_NE(guild, nullptr);
  // No symbol link is set here, so the sprite name is empty and set_img() hides the image.
  EXPECT_FALSE(guild->img()->owner()->active_self());
}

}  // namespace
}  // namespace ns_scene_map
