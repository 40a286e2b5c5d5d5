// The equipment tab: pictures or slot symbols per equipment slot, the panel
// with its named row, the replace and auto-equip openers, and rebuilds on
// equipment changes also while hidden.
#include <gtest/gtest.h>

#include <string>

#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_test_fixture.h"
#include "parties/equipment_party_utils.h"
#include "parties/equipment_tab.h"
#include "parties/equipment_tab_templates.h"
#include "parties/party_tab_test_support.h"
#include "ui/picture_links.h"

namespace {

using namespace party_tab_test;
namespace pe = ns_party::part_equipment;
using ns_equipment::equipment_mgr;

// Runs the tab on the shared tab fixture with a test catalogue, reset stores and stand-alone
// picture sources, so that a test can tell from a sprite's name what a slot shows.
class equipment_tab : public tab_fixture {
 protected:
  void SetUp() override {
    tab_fixture::SetUp();
    equipment_test::load_catalogue();
    equipment_test::reset_stores();
    wear().init();
    equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    auto& pictures = ns_ui::picture_links::instance();
    // "symbol-{type}", a weapon's "symbol-0-{kind}".
    pictures.slot_symbol_pic = [](int32_t in_type, int32_t in_sub_type) {
      // Type 0 also carries the weapon kind: type 0 with kind 2 gives "symbol-0-2", while type 3
      // gives "symbol-3" whatever the kind.
      const std::string name = "symbol-" + std::to_string(in_type) + (in_type == 0 ? "-" + std::to_string(in_sub_type) : "");
      return std::make_shared<const engine::sprite>(engine::sprite{name, "test"});
    };
    pictures.equipment_pic = [](int32_t in_base) {
      return std::make_shared<const engine::sprite>(engine::sprite{"equipment-" + std::to_string(in_base), "test"});
    };
    // Asks the store at the time of the call, so an item removed during a test no longer yields a
    // record.
    pictures.owned_equipment = [](int32_t, int32_t in_inventory_index) -> std::optional<ns_ui::equipment_record> {
      const auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
      if (!item) return std::nullopt;
      ns_ui::equipment_record record;
      record.base_index = item->base_index();
      record.grade = item->grade();
      record.inventory_index = in_inventory_index;
      return record;
    };
  }
  void TearDown() override {
    // The picture links, utils, wear records and stores are singletons that outlive a test; left
    // as they are, they would carry this fixture's state into the next one.
    ns_ui::picture_links::instance().reset_to_defaults();
    equipment_mgr::instance().set_utils({});
    wear().init();
    equipment_test::reset_stores();
    tab_fixture::TearDown();
  }
  static ns_equipment_equip::equipment_equip_info_mgr_my& wear() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  pe::part_equipment* open() {
    engine::game_object* root = pe::build_equipment_tab_template(*host_);
    // Lets the new components wake before the tab is refreshed.
    step(1);
    auto* tab = root->get_component<pe::part_equipment>();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
    return tab;
  }
  pe::overview_item* item(int in_slot) const { return get<pe::overview_item>("equipment/overview_list/item" + std::to_string(in_slot)); }
  // The sprite each picture of the slot shows.
  std::vector<std::string> pictures(int in_slot) const {
    // Follows the order in which the item made its pictures; the tests index the result by slot
    // type, 0 to 3.
    std::vector<std::string> out;
    for (const auto& picture : item(in_slot)->equipment_items())
      out.emplace_back(picture->owner()->find_child("pic/img_pic")->get_component<engine::image>()->sprite_name());
    return out;
  }
  bool any_arrow() const {
    // Looks at slots 0 to 8; a slot without an item counts as showing no arrow.
    for (int s = 0; s < 9; ++s)
      if (item(s) && shown(item(s)->img_arrow())) return true;
    return false;
  }
};

// Two values are too few even with a valid scene, and a full list of three is still refused when
// its scene is -1.
TEST_F(equipment_tab, refuses_short_lists_and_scene_minus_one) {
  engine::game_object* root = pe::build_equipment_tab_template(*host_);
  step(1);
  auto* tab = root->get_component<pe::part_equipment>();
  EXPECT_FALSE(tab->refresh(values({S::GAME, -1})));
  EXPECT_FALSE(tab->refresh(values({-1, -1, 0})));
}

TEST_F(equipment_tab, unworn_slots_show_their_symbols_and_worn_ones_the_item) {
  // The pairs are slot and hero: hero 3 stands in slot 4 and is the one given equipment below,
  // while heroes 0 and 1 wear nothing.
  place({{0, 0}, {1, 1}, {4, 3}});
  const int32_t cane = ns_equipment::equipment_info_mgr_my::instance().add_item(0, false, true);
  wear().load_from_server(S::GAME, 3, 0, cane);
  // Index 77 passes the range test in has_item but is unknown to the store, so the picture of type
  // 2 falls back to "symbol-2".
  wear().load_from_server(S::GAME, 3, 2, 77);  // no such item
  open();
  // The weapon's symbol follows the hero's weapon kind.
  const int32_t kind0 = equipment_mgr::instance().get_weapon_sub_type(0);
  const int32_t kind1 = equipment_mgr::instance().get_weapon_sub_type(1);
  // If both heroes had the same weapon kind, the symbol checks below could not show that the kind
  // is taken from the right hero.
  ASSERT_NE(kind0, kind1);
  EXPECT_EQ(pictures(0), (std::vector<std::string>{"symbol-0-" + std::to_string(kind0), "symbol-1", "symbol-2", "symbol-3"}));
  EXPECT_EQ(pictures(1)[0], "symbol-0-" + std::to_string(kind1));
  EXPECT_EQ(pictures(4)[0], "equipment-0");
  EXPECT_EQ(pictures(4)[2], "symbol-2");
  EXPECT_EQ(item(2)->hero(), nullptr);
  EXPECT_TRUE(item(2)->equipment_items().empty());
  // Nothing was loaded for hero 0. Building the grid asked for the record with true, so a plain
  // lookup with false now finds one.
  EXPECT_NE(wear().get_equip_info(S::GAME, 0, false), nullptr);
  EXPECT_EQ(anchored(item(4)->owner()), (engine::vec2{497.0f, -467.0f}));
}

// The tap travels from the item through the list to the hero selection, which fills the panel.
// Slot 5 holds no hero, so its tap selects -1 and the contents are hidden again.
TEST_F(equipment_tab, a_hero_tap_fills_the_panel_and_an_empty_slot_empties_it) {
  place({{0, 3}});
  const int32_t cane = ns_equipment::equipment_info_mgr_my::instance().add_item(0, false, true);
  wear().load_from_server(S::GAME, 3, 0, cane);
  pe::part_equipment* tab = open();
  EXPECT_FALSE(shown(at("equipment/control/contents")));
  ASSERT_TRUE(click(item(0)->owner()));
  EXPECT_EQ(tab->panel()->hero_index(), 3);
  EXPECT_EQ(tab->grid()->selected(), item(0));
  const auto& row = tab->panel()->equipment()->items();
  ASSERT_EQ(row.size(), 4u);
  const std::string name = row[0]->txt_name()->get_text();
  // rfind from position 0 tests for a prefix: the name must open with the colour of the item's
  // grade.
  EXPECT_EQ(name.rfind("<color=#F9680C>", 0), 0u) << name;
  EXPECT_TRUE(shown(row[0]->txt_name()->owner()));
  // An unworn slot still has its entry in the row, with the name hidden.
  EXPECT_FALSE(shown(row[1]->txt_name()->owner()));
  ASSERT_TRUE(click(item(5)->owner()));
  EXPECT_FALSE(shown(at("equipment/control/contents")));
  EXPECT_FALSE(any_arrow());
}

TEST_F(equipment_tab, a_grid_picture_shows_its_hero_then_opens_the_replace_popup) {
  place({{0, 3}, {1, 0}});
  pe::part_equipment* tab = open();
  // The second picture of slot 1 belongs to hero 0 and slot type 1, so the popup is expected with
  // the values GAME, 0, 1.
  ASSERT_TRUE(click(item(1)->equipment_items()[1]->owner()));
  EXPECT_EQ(tab->panel()->hero_index(), 0);
  step(2);
  EXPECT_EQ(opened(index::EQUIPMENT_REPLACE), (std::vector<int32_t>{S::GAME, 0, 1}));
  mgr().hide(index::EQUIPMENT_REPLACE, false);
  ASSERT_TRUE(click(at("equipment/control/contents/btn_equip_auto")));
  step(2);
  EXPECT_EQ(opened(index::EQUIPMENT_EQUIP_AUTO_CONFIRM), (std::vector<int32_t>{S::GAME, 0}));
  EXPECT_FALSE(any_arrow());
}

TEST_F(equipment_tab, wear_changes_of_the_scene_rebuild_it_even_while_hidden) {
  place({{0, 3}});
  pe::part_equipment* tab = open();
  ASSERT_TRUE(click(item(0)->owner()));
  ASSERT_TRUE(shown(at("equipment/control/contents")));
  tab->set_visible(false);
  const int32_t cane = ns_equipment::equipment_info_mgr_my::instance().add_item(0, false, true);
  // A change in another scene comes first: it must leave the panel on hero 3, which shows that the
  // tab compares the scene before rebuilding.
  wear().load_from_server(S::PVP_BASIC, 3, 0, cane);
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(S::PVP_BASIC, 3, 0, cane);
  EXPECT_EQ(tab->panel()->hero_index(), 3);
  wear().load_from_server(S::GAME, 3, 0, cane);
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_item_refresh(S::GAME, 3, 0, cane);
  // Checked while the tab is still hidden, so the rebuild cannot have waited for
  // set_visible(true).
  EXPECT_EQ(tab->panel()->hero_index(), -1);
  tab->set_visible(true);
  step(1);
  EXPECT_EQ(pictures(0)[0], "equipment-0");
  // A change of the equipment store rebuilds too.
  ns_equipment::equipment_info_mgr_my::instance().remove_item(cane, false);
  tab->set_visible(false);
  equipment_mgr::instance().dispatch_refresh();
  tab->set_visible(true);
  step(1);
  // With the cane gone from the store, has_item is false for its index and the weapon symbol
  // returns. Only the prefix is compared, which leaves the weapon kind open.
  EXPECT_EQ(pictures(0)[0].rfind("symbol-0", 0), 0u) << pictures(0)[0];
}

}  // namespace
