/*
 * Tests the menu, its marks, the guild buff slots and the buff text, mostly on top of the reward
 * box fixture, which supplies boxes, popups and frame stepping. Links and key counts live in
 * shared singletons, so what a test sets there is put back at its end or in TearDown. The buff
 * text needs no engine and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_test_fixture.h"
#include "world_map/map_menu.h"
#include "world_map/map_slot_guild.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {
namespace {

using key = ns_reward_box_key::reward_box_key_enum;

class map_menu : public reward_box_test::fixture {
 protected:
  void TearDown() override {
    // Keys are kept outside the box data, so they are cleared here before the base fixture cleans
    // up.
    ns_reward_box_key::reward_box_key_info_mgr::instance().set_item(key::D, 0);
    fixture::TearDown();
  }
};

TEST_F(map_menu, ready_boxes_count_complete_ones_and_keys_only_once) {
  EXPECT_EQ(warehouse_alarm_count(), 0);
  // The third argument sets these boxes apart: 3600 leaves the first two unfinished, 0 makes the
  // last one complete.
  ASSERT_EQ(boxes().load_from_server(0, 0, 3600, false), 1);
  ASSERT_EQ(boxes().load_from_server(1, 0, 3600, false), 1);
  ASSERT_EQ(boxes().load_from_server(2, 0, 0, false), 1);  // complete: no key needed
  // With no keys held, only the complete box counts.
  EXPECT_EQ(warehouse_alarm_count(), 1);
  ns_reward_box_key::reward_box_key_info_mgr::instance().set_item(key::D, 1);
  EXPECT_EQ(warehouse_alarm_count(), 2);  // one D key covers one of the two boxes
}

TEST_F(map_menu, a_menu_screen_already_open_only_comes_to_the_top_and_becomes_current) {
  engine::game_object* root = engine::create_object("menu");
  // Both buttons exist before the menu is added, because its awake looks them up by name.
  engine::create_object("btn_hero", root);
  engine::create_object("btn_soldier", root);
  menu* bar = root->add_component<menu>();
  ASSERT_TRUE(show(popup_test::index::SHOP, {std::string("x")}));
  // A second popup goes above the shop, so the later check on the last showing index proves that
  // the shop was really moved.
  ASSERT_TRUE(show(popup_test::index::HERO_MANAGE, {std::string("x")}));
  step(3);
  ASSERT_TRUE(mgr().is_show(popup_test::index::SHOP));
  EXPECT_FALSE(bar->check_show(popup_test::index::SHOP));
  EXPECT_EQ(bar->current_type(), popup_test::index::SHOP);
  EXPECT_EQ(mgr().last_showing_index(), popup_test::index::SHOP);
  // HERO_ALL is not showing, so the caller is told to show it and the current type is left alone.
  EXPECT_TRUE(bar->check_show(popup_test::index::HERO_ALL));
  EXPECT_FALSE(bar->check_show(popup_test::index::NONE));
}

TEST_F(map_menu, the_shop_mark_refreshes_on_the_shops_refresh_event) {
  multicast_event<void()> shop_refresh;
  scene_map_links& links = scene_map_links::instance();
  // The link captures a local event by reference, so it must be cleared before this test returns.
  links.shop_event_refresh = [&shop_refresh] { return &shop_refresh; };
  engine::game_object* button = engine::create_object("btn_shop");
  engine::game_object* mark = engine::create_object("obj_free", button);
  button->add_component<menu_alarm_shop>();
  EXPECT_FALSE(mark->active_self());
  // Switched on by hand, so that only a refresh caused by the event can hide it again.
  mark->set_active(true);
  EXPECT_TRUE(shop_refresh.dispatch());
  EXPECT_FALSE(mark->active_self());
  engine::destroy(button);
  // Lets the destruction go through before the event is raised again; dispatch then reports that
  // nobody listened.
  step(2);
  EXPECT_FALSE(shop_refresh.dispatch());  // the destroyed mark no longer listens
  links.shop_event_refresh = nullptr;
}

TEST_F(map_menu, buff_slots_are_made_for_the_teams_holding_buffs_on_every_map_refresh) {
  register_slot_guild_templates();
  scene_map_links& l = scene_map_links::instance();
  l.guild_make_stage_buff_items = [](int32_t in_team) {
    if (in_team == 1) return std::map<int32_t, float>{{0, 0.1f}};
    if (in_team == 2) return std::map<int32_t, float>{{0, 0.0f}};  // no buff above 0: no text, no slot
    return std::map<int32_t, float>{};
  };
  l.stat_name_brief = [](int32_t) { return std::string("ATK"); };
  const slot_guild* slots = engine::create_object("slots")->add_component<slot_guild>();
  // Teams 1 and 2 both return a buff entry, but only team 1 has a value above 0, so one slot is
  // made.
  ASSERT_EQ(slots->items().size(), 1u);
  EXPECT_EQ(slots->items()[0]->guild_type(), 1);
  EXPECT_EQ(slots->items()[0]->txt()->get_text(), "ATK+10.0% ");
  // The slots ask the link again on each map refresh, so swapping it and dispatching is enough to
  // empty the list.
  l.guild_make_stage_buff_items = [](int32_t) { return std::map<int32_t, float>{}; };
  map::map_mgr::instance().dispatch_map_refresh(-1);
  EXPECT_TRUE(slots->items().empty());
  scene_map_links::instance() = scene_map_links{};
}

TEST(map_menu_buffs, five_buffs_break_the_line_after_the_third) {
  // Stat -1 and the zero value of stat 2 are left out, which makes s3 the third buff written and
  // puts the break right after it.
  const std::map<int32_t, float> buffs{{-1, 0.5f}, {0, 0.1f}, {1, 0.2f}, {2, 0.0f}, {3, 0.3f}, {4, 0.4f}, {5, 0.5f}};
  const std::string text = str_guild_buff(buffs, [](int32_t in_stat) { return "s" + std::to_string(in_stat); });
  EXPECT_EQ(text, "s0+10.0% s1+20.0% s3+30.0% \ns4+40.0% s5+50.0% ");
  EXPECT_EQ(str_guild_buff({}, {}), "");
}

}  // namespace
}  // namespace ns_scene_map
