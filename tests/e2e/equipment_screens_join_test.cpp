// The equipment manage popup as the composed client reaches it: the world
// map menu's equipment entry opens it on a tab its store allows.
#include <gtest/gtest.h>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/equipment_stat_list.h"
#include "items/equipment_info.h"
#include "parties/obj_make_equipment_select_detail.h"
#include "items/equipment_info_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_menu.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_equipment::manage::equipment_manage;

class equipment_screens_join : public e2e_support::composed_client_test {};

TEST_F(equipment_screens_join, the_map_menus_equipment_entry_opens_the_manage_popup) {
  ASSERT_TRUE(script_basic_info("|20|25|33|end|", "|20|33|end|"));  // lands on the world map
  ASSERT_TRUE(reached_scene("map"));
  engine::game_object* bar = engine::find("menu");
  ASSERT_NE(bar, nullptr);
  auto* menu = bar->get_component<ns_scene_map::menu>();
  ASSERT_NE(menu, nullptr);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // The tap lands in the input phase of a frame, as a player's does.
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    if (!popups.is_show(index::EQUIPMENT_MANAGE)) menu->onEquipmentClick();
  });
  const bool shown = run_until([&] { return popups.is_show(index::EQUIPMENT_MANAGE); }, 600, 1);
  app_.remove_tick_hook(hook);
  ASSERT_TRUE(shown);
  auto* popup = dynamic_cast<equipment_manage*>(popups.get_item(index::EQUIPMENT_MANAGE));
  ASSERT_NE(popup, nullptr);
  const bool owns_any = ns_equipment::equipment_info_mgr_my::instance().total_size() > 0;
  EXPECT_EQ(popup->current_tab(), owns_any ? equipment_manage::MANAGE : equipment_manage::PICK);
  EXPECT_TRUE(popup->owner()->find_child(owns_any ? "contents/manage" : "contents/pick")->active_self());
}

TEST_F(equipment_screens_join, the_object_making_detail_draws_an_items_stats_through_the_stat_list) {
  ASSERT_TRUE(reached_scene("lobby"));
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  store.load_from_server(900, 5, 0, 0, false, -1, false);
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 12.0f);
  store.load_stat_from_server(900, &attack);
  engine::game_object* obj = engine::create_object("stat");
  const auto& link = ns_obj_make::equipment_select::obj_make_select_links::instance().stat_refresh;
  ASSERT_TRUE(link);
  link(obj, store.get_info_using_inventory_index(900).get(), -1);
  auto* list = obj->get_component<ns_equipment::manage::manage::detail::stat::list>();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->data_count(), 0);
  EXPECT_EQ(list->GetDataType(0)->stat_data().index_, ns_unit::stat_enum::ATTACK);
  EXPECT_FALSE(list->GetDataType(0)->is_hidden());
  store.remove_item(900, false);
  engine::destroy(obj);
}

}  // namespace
