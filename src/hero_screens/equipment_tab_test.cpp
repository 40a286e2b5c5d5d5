// The hero equipment tab over the packaged equipment tables and the
// devserver on loopback: what the grid lists, clicks and double clicks, the
// tab moves, and the detail panel's drawing and actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "hero_screens/equipment_detail.h"
#include "hero_screens/equipment_inventory.h"
#include "hero_screens/equipment_tab.h"
#include "hero_screens/equipment_widgets.h"
#include "hero_screens/hero_screen_templates.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "parties/party_popups_test_support.h"
#include "units/unit_mgr.h"

namespace {

using namespace party_popup_test;
namespace inv = ns_hero_ui::manage::equipment_ui::inventory;
namespace det = ns_hero_ui::manage::equipment_ui::detail;
using ns_equipment::equipment_mgr;
constexpr int32_t SCENE = 2;
// Equipment type 0; its sub types are 0 for swords, 1 for bows and 2 for canes, as the mapping
// test lists them.
constexpr int32_t WEAPON = 0;
// The packaged rows: 5 a plain sword, 0 a grade A cane, 1 a set ring.
constexpr int32_t SWORD = 5;
constexpr int32_t CANE = 0;
constexpr int32_t RING = 1;

// Each test works on a tab built for a hero whose weapon is a cane. item, stat and wear fill the
// data, open refreshes the tab, and choose plays the popup's part. The grid reads the items when
// it is rebuilt, so items go in before open or need another refresh.
class hero_equipment_tab : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    ns_hero_ui::register_hero_screen_templates();
    // A cane hero (the packaged weapons are swords and canes) and another hero.
    for (int32_t h = 0; h < 41 && hero_ < 0; ++h)
      if (equipment_mgr::instance().get_weapon_sub_type(h) == 2) hero_ = h;
    ASSERT_GE(hero_, 0);
    // Picks 1 if the cane hero is 0 and 0 otherwise, so the two heroes always differ.
    other_ = hero_ == 0 ? 1 : 0;
    own({hero_, other_});
    tab_obj_ = engine::instantiate(ns_hero_ui::EQUIPMENT_TAB_TEMPLATE, engine::create_object("host"));
    step();
    tab_ = tab_obj_->get_component<ns_hero_ui::manage::equipment_ui::equipment>();
  }
  void TearDown() override {
    // The managers are shared by all tests in the process, so the changed setting and the utils
    // are put back before the base teardown.
    game_info_mgr::instance().set_use_double_click(true);  // the desktop default
    equipment_mgr::instance().set_utils({});
    fixture::TearDown();
  }
  // Takes the inventory index first, then the row in the equipment table. The default hidden base
  // of -1 makes an identified item; the tests pass 0 for an unidentified one.
  static void item(int32_t in_inventory_index, int32_t in_row, bool in_is_new = false, int32_t in_hidden_base = -1) {
    ns_equipment::equipment_info_mgr_my::instance().load_from_server(in_inventory_index, in_row, 0, 0, false,
                                                                     in_hidden_base, in_is_new);
  }
  static void stat(int32_t in_inventory_index, ns_unit::stat_enum::index in_index, float in_value) {
    const ns_unit::stat_data data(in_index, in_value);
    ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(in_inventory_index, &data);
  }
  // Equips through the manager directly, in SCENE, bypassing the tab's equip event.
  static void wear(int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
    equipment_mgr::instance().equip_set(in_type, in_hero, in_inventory_index, SCENE, false, false, false);
  }
  void open() {
    // The order matters: equipment::refresh reads the scene at position 0 and the hero at position
    // 1.
    ASSERT_TRUE(tab_->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{SCENE, hero_})));
    step();
  }
  inv::inventory* inventory() const { return tab_obj_->find_child("inventory")->get_component<inv::inventory>(); }
  // This is the grid of the tab open at the moment of the call, so a pointer kept across a tab
  // change would belong to another part.
  inv::list* grid() const { return inventory()->current_part()->grid(); }
  det::detail* panel() const { return tab_obj_->find_child("detail")->get_component<det::detail>(); }
  // Skips the empty cells and keeps the grid's order, so a test that is only about membership
  // sorts the result first.
  std::vector<int32_t> listed() const {
    std::vector<int32_t> out;
    for (int i = 0; i < grid()->data_count(); ++i)
      if (grid()->GetDataType(i)->equipment_info()) out.push_back(grid()->GetDataType(i)->inventory_index());
    return out;
  }
  // Gives null for an item that is not listed and also for one whose row has no cell at present.
  // Empty rows report -1, so ask with a real inventory index.
  inv::item* cell_of(int32_t in_inventory_index) const {
    for (int i = 0; i < grid()->data_count(); ++i)
      if (grid()->GetDataType(i)->inventory_index() == in_inventory_index)
        return grid()->get_item_using_data(grid()->GetDataType(i).get());
    return nullptr;
  }
  std::string panel_text(const char* in_path) const {
    const auto* txt = panel()->owner()->find_child(in_path)->get_component<engine::text>();
    return txt->get_text();
  }
  // A path that finds nothing counts as not shown. Only the object's own active flag is read, so a
  // child can count as shown while its parent is off.
  bool panel_shown(const char* in_path) const {
    engine::game_object* obj = panel()->owner()->find_child(in_path);
    return obj && obj->active_self();
  }
  // The hero management popup's answer to a choice.
  void choose(int32_t in_type, int32_t in_inventory_index) {
    // Raises the refresh event without a click, so the inventory and the panel react as they do to
    // a real choice. An index of -1 stands for an empty slot.
    ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(SCENE, hero_, in_type,
                                                                                    in_inventory_index);
  }

  int32_t hero_ = -1;
  int32_t other_ = -1;
  engine::game_object* tab_obj_ = nullptr;
  ns_hero_ui::manage::equipment_ui::equipment* tab_ = nullptr;
};

TEST_F(hero_equipment_tab, the_tab_types_map_both_ways) {
  struct row {
    int32_t tab, type, sub_type;
  };
  // Weapons share type 0 and are told apart by sub type, one tab each; shield, ring and necklace
  // have a type of their own and -1 as sub type.
  const row rows[] = {{inv::WEAPON_SWORD, 0, 0}, {inv::WEAPON_BOW, 0, 1}, {inv::WEAPON_CANE, 0, 2},
                      {inv::SHIELD, 1, -1},      {inv::RING, 2, -1},      {inv::NECKLACE, 3, -1}};
  for (const row& r : rows) {
    EXPECT_EQ(inv::convert_tab_type_to_equipment_type(r.tab), r.type) << r.tab;
    EXPECT_EQ(inv::convert_tab_type_to_equipment_sub_type(r.tab), r.sub_type) << r.tab;
    EXPECT_EQ(inv::convert_equipment_type_to_tab_type(r.type, r.sub_type), r.tab) << r.tab;
  }
  EXPECT_EQ(inv::convert_tab_type_to_equipment_type(inv::NONE), -1);
  // A weapon without a sub type fits none of the three weapon tabs, so it maps to NONE, as does
  // the unknown type 7.
  EXPECT_EQ(inv::convert_equipment_type_to_tab_type(0, -1), inv::NONE);
  EXPECT_EQ(inv::convert_equipment_type_to_tab_type(7, -1), inv::NONE);
}

TEST_F(hero_equipment_tab, the_grid_leaves_out_the_worn_and_unidentified_items_and_fills_empty_cells) {
  item(10, CANE);
  item(11, CANE);
  item(12, CANE);
  item(13, CANE, false, 0);  // unidentified
  item(14, SWORD);
  wear(hero_, WEAPON, 10);
  wear(other_, WEAPON, 11);
  open();
  // Opening does not move to the hero's own weapon kind: a cane hero still starts on the sword
  // tab, where 14 is the only item.
  ASSERT_EQ(inventory()->current_tab(), inv::WEAPON_SWORD);
  EXPECT_EQ(listed(), (std::vector<int32_t>{14}));
  inventory()->onClickTab(inv::WEAPON_CANE);
  std::vector<int32_t> canes = listed();
  std::sort(canes.begin(), canes.end());
  // Of the four canes, 10 is worn by this hero and 13 is unidentified. 11 stays although the other
  // hero wears it.
  EXPECT_EQ(canes, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(grid()->data_count(), ns_equipment::equipment_info_mgr_my::instance().inventory_count());

  for (int32_t i = 20; i < 30; ++i) item(i, CANE);
  tab_->refresh_internal();
  // Ten more canes join 11 and 12, which makes 12 items, and 88 empty cells fill the grid up to
  // 100.
  EXPECT_EQ(listed().size(), 12u);
  EXPECT_EQ(grid()->data_count() - 12, 88);
  // Empty cells take no clicks.
  inv::item* empty = grid()->get_item_using_data(grid()->GetDataType(grid()->data_count() - 1).get());
  // The last row may have no cell at the moment, so the click is tried only if there is one.
  if (empty) {
    empty->onClick();
    EXPECT_EQ(grid()->select_item_data(), nullptr);
  }
}

TEST_F(hero_equipment_tab, double_clicks_within_four_tenths_equip_once_and_slow_ones_only_select) {
  game_info_mgr::instance().set_use_double_click(true);
  item(10, CANE);
  item(11, CANE);
  open();
  inventory()->onClickTab(inv::WEAPON_CANE);
  inv::item* cell = cell_of(10);
  ASSERT_NE(cell, nullptr);
  cell->onClick();
  // Longer than the 0.4 s after which the count goes back to 0, so the next click counts as a
  // first one and selects again instead of equipping.
  step(30);  // 0.5 s
  cell->onClick();
  drain();
  EXPECT_TRUE(sent("equipment_equip_set_req").empty());
  EXPECT_EQ(ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(SCENE, hero_, WEAPON), -1);

  step(30);
  cell = cell_of(11);
  cell->onClick();
  step(6);  // 0.1 s
  cell->onClick();
  // The third click comes with the count already at 2 and is dropped, so a single request is sent.
  cell->onClick();
  drain();
  EXPECT_EQ(sent("equipment_equip_set_req").size(), 1u);
  EXPECT_EQ(ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(SCENE, hero_, WEAPON), 11);
}

TEST_F(hero_equipment_tab, on_touch_builds_the_first_tap_selects_and_a_second_tap_on_it_equips) {
  game_info_mgr::instance().set_use_double_click(false);
  item(10, CANE);
  open();
  inventory()->onClickTab(inv::WEAPON_CANE);
  // The hero management popup answers a choice by raising the item refresh.
  auto answer = equipment_mgr::instance().event_select.connect(
      [this](int32_t in_type, int32_t in_inventory_index) { choose(in_type, in_inventory_index); });
  // No row is selected yet, so this tap raises event_select; the handler above answers with
  // choose, which sets the selection and fills the panel. Nothing is sent to the server.
  cell_of(10)->onClick();
  ASSERT_NE(grid()->select_item_data(), nullptr);
  EXPECT_TRUE(panel_shown("contents"));
  drain();
  EXPECT_TRUE(sent("equipment_equip_set_req").empty());
  // The tapped row is now the selected one, so the same tap becomes an equip request.
  cell_of(10)->onClick();
  drain();
  EXPECT_EQ(sent("equipment_equip_set_req").size(), 1u);
  EXPECT_EQ(ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(SCENE, hero_, WEAPON), 10);
}

TEST_F(hero_equipment_tab, a_sort_change_keeps_the_selection_and_a_tab_refresh_clears_it) {
  item(10, SWORD);
  item(11, SWORD);
  open();
  choose(WEAPON, 10);
  ASSERT_NE(grid()->select_item_data(), nullptr);
  EXPECT_EQ(grid()->select_item_data()->inventory_index(), 10);
  inv::part_equipment* part = inventory()->current_part();
  // The rebuild makes new row objects, so the selection survives only through the inventory index
  // 10 that make_items remembers.
  part->onSortRefresh(ns_sort::sort_enum::LV);
  ASSERT_NE(grid()->select_item_data(), nullptr);
  EXPECT_TRUE(cell_of(10)->img_select()->owner()->active_self());
  // This goes through the whole refresh chain instead of rebuilding the one grid, and the
  // selection is dropped on the way.
  tab_->refresh_internal();
  EXPECT_EQ(grid()->select_item_data(), nullptr);
}

TEST_F(hero_equipment_tab, choosing_moves_the_inventory_to_the_items_tab_and_an_empty_weapon_slot_to_the_heros_kind) {
  item(10, SWORD);
  item(14, RING);
  open();
  choose(2, 14);
  EXPECT_EQ(inventory()->current_tab(), inv::RING);
  EXPECT_TRUE(panel_shown("contents"));
  // An empty slot names no item and so no sub type; the hero's own weapon kind decides, which here
  // is the cane. With nothing to select, the panel hides its contents.
  choose(WEAPON, -1);
  EXPECT_EQ(inventory()->current_tab(), inv::WEAPON_CANE);
  EXPECT_EQ(grid()->select_item_data(), nullptr);
  EXPECT_FALSE(panel_shown("contents"));
}

TEST_F(hero_equipment_tab, a_first_look_at_a_new_item_clears_its_flag_on_the_server) {
  item(10, SWORD, true);
  open();
  EXPECT_TRUE(cell_of(10)->symbol_new()->owner()->active_self());
  // Selecting the item calls item::select, whose set_new hides the mark and clears the flag
  // through the manager; that is the one request expected below.
  choose(WEAPON, 10);
  drain();
  EXPECT_EQ(sent("equipment_new_set_req").size(), 1u);
  EXPECT_FALSE(ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(10)->is_new());
  EXPECT_FALSE(cell_of(10)->symbol_new()->owner()->active_self());
}

TEST_F(hero_equipment_tab, the_panel_compares_with_the_worn_item_and_marks_unsuitable_weapons) {
  item(10, CANE);
  item(11, CANE);
  item(12, SWORD);
  stat(10, ns_unit::stat_enum::ATTACK, 10.0f);
  stat(11, ns_unit::stat_enum::ATTACK, 4.0f);
  stat(11, ns_unit::stat_enum::DEFENSE, 3.0f);
  open();
  // Nothing worn: every difference is the value.
  choose(WEAPON, 10);
  det::stat::list* stats = panel()->stat_list();
  ASSERT_GT(stats->data_count(), 0);
  // With no worn item there is nothing to subtract, so each difference equals the stat's full
  // value.
  for (int i = 0; i < stats->data_count(); ++i) EXPECT_FLOAT_EQ(stats->GetDataType(i)->diff(), stats->GetDataType(i)->value());
  EXPECT_TRUE(panel_shown("contents/btn_group/btn_equip"));
  EXPECT_FALSE(panel_shown("contents/btn_group/btn_unequip"));
  EXPECT_FALSE(panel_shown("contents/obj_improper_type"));

  // The worn item against itself: the unequip button, differences of 0.
  wear(hero_, WEAPON, 10);
  // Redraws the panel alone, for the item it already shows, now that the hero wears it.
  panel()->refresh(SCENE, hero_, WEAPON, 10);
  EXPECT_TRUE(panel_shown("contents/btn_group/btn_unequip"));
  EXPECT_FALSE(panel_shown("contents/btn_group/btn_equip"));
  for (int i = 0; i < stats->data_count(); ++i) EXPECT_FLOAT_EQ(stats->GetDataType(i)->diff(), 0.0f) << i;
  // Another cane against the worn one; a stat the worn cane lacks counts whole.
  choose(WEAPON, 11);
  // Cane 11 has attack 4 and defense 3, the worn cane 10 only attack 10. Row 0 therefore has a
  // difference below zero, while row 1 has nothing to be compared with and counts in full.
  ASSERT_EQ(stats->data_count(), 2);
  EXPECT_FLOAT_EQ(stats->GetDataType(0)->diff(), stats->GetDataType(0)->value() - stats->GetDataType(0)->equipped_value());
  EXPECT_LT(stats->GetDataType(0)->diff(), 0.0f);
  EXPECT_FLOAT_EQ(stats->GetDataType(1)->diff(), stats->GetDataType(1)->value());

  // The name in the grade's colour (A), then a sword for a cane hero.
  const std::string name = panel_text("contents/txt_name");
  // rfind from position 0 can match only at the very start, so this checks that the text begins
  // with the colour tag.
  EXPECT_EQ(name.rfind("<color=#F9680C>", 0), 0u) << name;
  EXPECT_NE(name.find(" <"), std::string::npos) << name;
  choose(WEAPON, 12);
  EXPECT_TRUE(panel_shown("contents/obj_improper_type"));
}

TEST_F(hero_equipment_tab, an_unidentified_item_offers_only_analysis_and_information) {
  item(13, CANE, false, 0);
  open();
  // The grid leaves unidentified items out, so no row is selected here; the panel still draws the
  // item because it follows the refresh event itself.
  choose(WEAPON, 13);
  EXPECT_TRUE(panel_shown("contents"));
  EXPECT_EQ(panel_text("contents/txt_ability"), text_of("ABILITY_HIDDEN"));
  EXPECT_TRUE(panel_shown("contents/btn_info"));
  EXPECT_TRUE(panel_shown("contents/btn_analyze"));
  EXPECT_FALSE(panel_shown("contents/btn_group"));
  EXPECT_FALSE(panel_shown("contents/obj_improper_type"));
  det::stat::list* stats = panel()->stat_list();
  for (int i = 0; i < stats->data_count(); ++i) EXPECT_TRUE(stats->GetDataType(i)->is_hidden()) << i;
}

TEST_F(hero_equipment_tab, the_lock_button_names_the_action_and_reports_the_toggle) {
  item(10, SWORD);
  open();
  choose(WEAPON, 10);
  // The label tells what a click will do, not the present state: an unlocked item reads LOCK, and
  // after the toggle it reads UNLOCK. The second label is read before drain.
  EXPECT_EQ(panel_text("contents/btn_group/btn_lock/txt"), text_of("LOCK"));
  panel()->onLockToggleClick();
  EXPECT_EQ(panel_text("contents/btn_group/btn_lock/txt"), text_of("UNLOCK"));
  drain();
  EXPECT_EQ(sent("equipment_lock_set_req").size(), 1u);
}

TEST_F(hero_equipment_tab, the_stat_toggle_mirrors_while_exactly_one_of_shown_and_flipped_holds) {
  engine::game_object* obj = engine::create_object("btn_stat");
  auto* btn = obj->add_component<engine::button>();
  auto* toggle = obj->add_component<ns_hero_ui::manage::btn_stat>();
  // The stat view starts out not shown, so with flip set exactly one of the two holds and the
  // button is mirrored to -1.
  toggle->set_is_flip(true);
  toggle->set_btn_ref(btn);
  toggle->refresh_btn();
  EXPECT_EQ(obj->local_scale().x, -1.0f);
  std::vector<std::pair<int32_t, bool>> asked;
  auto sub = ns_unit::unit_mgr::instance().event_stat_show.connect(
      [&](int32_t in_type, bool in_show) { asked.emplace_back(in_type, in_show); });
  toggle->set_unit_type(0);
  // The click asks for the stats of unit type 0 to be shown. Shown and flipped now both hold, so
  // the scale goes back to 1.
  toggle->onClick();
  EXPECT_EQ(obj->local_scale().x, 1.0f);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
  // Hiding the stats from elsewhere must reach the button too: only the flip is left, and it is
  // mirrored again without a click.
  ns_unit::unit_mgr::instance().dispatch_stat_showing(false);
  EXPECT_EQ(obj->local_scale().x, -1.0f);
}

}  // namespace
