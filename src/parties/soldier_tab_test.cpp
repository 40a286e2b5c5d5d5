// The soldier tab: eight cells per hero, selection, the free-slot rule, the
// replace popup and the soldier panel.
#include <gtest/gtest.h>

#include <string>

#include "abilities/stat_format_links.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"
#include "parties/party_mgr.h"
#include "parties/soldier_tab.h"
#include "parties/soldier_tab_templates.h"
#include "parties/party_tab_test_support.h"

namespace {

using namespace party_tab_test;
namespace pso = ns_party::part_soldier;
using pos = ns_soldier_equip::soldier_equip_enum;

// Drives the tab as a player would: place and employ fill the stores, open builds and refreshes
// the tab under host_, and the checks read objects by path. Paths are resolved anew at each check,
// so they still work after the grid has replaced its items.
class soldier_tab : public tab_fixture {
 protected:
  void SetUp() override {
    tab_fixture::SetUp();
    // Naming each stat after its own number lets a test tell from the label which stat a row
    // shows.
    ns_stat::stat_format_links::instance().str_name = [](int32_t in_stat) { return "stat" + std::to_string(in_stat); };
  }
  void TearDown() override {
    // The links are a shared instance, so the hook is reset here or it would stay set for later
    // tests.
    ns_stat::stat_format_links::instance() = {};
    tab_fixture::TearDown();
  }
  // Leaves out the refresh, so a test can check the refusals on a tab that shows nothing yet.
  pso::part_soldier* build() {
    engine::game_object* root = pso::build_soldier_tab_template(*host_);
    step(1);
    return root->get_component<pso::part_soldier>();
  }
  pso::part_soldier* open() {
    pso::part_soldier* tab = build();
    EXPECT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
    return tab;
  }
  pso::overview_item* item(int in_slot) const { return get<pso::overview_item>("soldier/overview_list/item" + std::to_string(in_slot)); }
  engine::game_object* cell(int in_slot, int in_pos) const {
    return at("soldier/overview_list/item" + std::to_string(in_slot) + "/soldier_area/pos" + std::to_string(in_pos));
  }
  // Per cell of a slot: 'S' a soldier, '.' empty; lower case while it shows the arrow.
  std::string cells(int in_slot) const {
    std::string out;
    // The string has one character per cell in position order, so a lone soldier at position 6
    // reads "......S.". A comma would mean an arrow on an empty cell.
    for (const auto& ref : item(in_slot)->soldier_items()) {
      const bool arrow = shown(ref->owner()->find_child("img_arrow"));
      out += ref->inventory_index() >= 0 ? (arrow ? 's' : 'S') : (arrow ? ',' : '.');
    }
    return out;
  }
};

TEST_F(soldier_tab, refuses_short_lists_and_scene_minus_one) {
  pso::part_soldier* tab = build();
  EXPECT_FALSE(tab->refresh(values({S::GAME, -1})));
  // This list is long enough, so the scene alone causes the refusal.
  EXPECT_FALSE(tab->refresh(values({-1, -1, 0})));
}

TEST_F(soldier_tab, every_hero_gets_eight_cells_anchored_round_it) {
  place({{1, 10}, {4, 14}});
  // The arguments are hero, the hero's soldier slot, inventory index and cell position. Soldier
  // slot and cell are independent: slot 0 stands at cell 6 here.
  employ(10, 0, 3, pos::CENTER_BTM);
  open();
  // A slot without a hero has no cells at all, unlike a hero without soldiers, who has eight empty
  // ones.
  EXPECT_TRUE(item(0)->soldier_items().empty());
  EXPECT_EQ(cells(1), "......S.");
  // A hero without slots in the scene gets an empty set of them.
  EXPECT_EQ(cells(4), "........");
  EXPECT_NE(ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(S::GAME, 14, false), nullptr);
  // Position order runs row by row from the top, with y = 1 as the top edge. The middle row has
  // just two points because the hero stands in the centre.
  const engine::vec2 points[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
  for (int p = 0; p < 8; ++p) {
    const auto* rect = cell(1, p)->get_component<engine::rect_transform>();
    EXPECT_EQ(rect->anchor_min(), points[p]) << p;
    EXPECT_EQ(rect->anchor_max(), points[p]) << p;
  }
  EXPECT_NE(item(1)->get_soldier(pos::CENTER_BTM)->soldier(), nullptr);
  EXPECT_EQ(anchored(item(4)->owner()), (engine::vec2{497.0f, -467.0f}));
}

TEST_F(soldier_tab, refresh_selects_the_first_hero_and_leaves_the_panel_empty) {
  // Slots 0 and 1 stay empty, so the selection has to skip to slot 2 rather than take the first
  // slot.
  place({{2, 12}, {7, 17}});
  open();
  // The selected slot gives up its covering button so that its cells can take the taps; slot 7
  // keeps its own.
  EXPECT_FALSE(shown(item(2)->btn_select()));
  EXPECT_TRUE(shown(cell(2, 0)->find_child("img_circle")));
  EXPECT_TRUE(shown(item(7)->btn_select()));
  EXPECT_FALSE(shown(cell(7, 0)->find_child("img_circle")));
  EXPECT_FALSE(shown(at("soldier/control/contents")));
}

TEST_F(soldier_tab, a_filled_cell_shows_its_soldier_and_another_slot_empties_the_panel) {
  place({{0, 10}, {1, 11}});
  employ(11, 1, 5, pos::LEFT_TOP);
  bool dark = false;
  auto hook = ns_party::party_mgr::instance().event_dark_visible.connect([&dark](bool in_visible) { dark = in_visible; });
  pso::part_soldier* tab = open();
  // Slot 0 is selected at this point, so one tap on a cell of slot 1 has to move the slot
  // selection, show the arrow and fill the panel.
  ASSERT_TRUE(click(cell(1, pos::LEFT_TOP)->find_child("btn")));
  EXPECT_EQ(cells(1), "s.......");
  EXPECT_EQ(tab->grid()->selected(), item(1));
  EXPECT_TRUE(shown(item(0)->btn_select()));
  EXPECT_EQ(tab->panel()->inventory_index(), 5);
  EXPECT_EQ(tab->panel()->hero_index(), 11);
  EXPECT_EQ(tab->panel()->slot_index(), 1);
  EXPECT_TRUE(dark);
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(0);
  EXPECT_EQ(text_at("soldier/control/contents/txt_name"), ns_unit::soldier::soldier_mgr::instance().str_name_with_lv(row.get(), 1));
  // Attack, defence, skill attack, skill defence and HP, in this order.
  for (int s = 0; s < pso::obj_stat::STAT_COUNT; ++s)
    EXPECT_EQ(text_at("soldier/control/contents/stat/stat" + std::to_string(s) + "/txt_name"), "stat" + std::to_string(s));
  // Moving to another slot must undo all of that: the panel closes, the dark event reports false
  // and the arrow goes, which turns "s" back into "S".
  ASSERT_TRUE(click(item(0)->btn_select()));
  EXPECT_FALSE(shown(at("soldier/control/contents")));
  EXPECT_FALSE(dark);
  EXPECT_EQ(tab->grid()->selected(), item(0));
  EXPECT_EQ(cells(1), "S.......");
}

TEST_F(soldier_tab, an_empty_cell_needs_a_free_unlocked_slot) {
  // Both cases leave the hero without a free unlocked slot: one star leaves the other slots
  // locked, five stars open all three but each is filled.
  const struct {
    const char* name;
    int star;
    std::vector<int> filled;  // slots holding soldiers
  } cases[] = {{"only slot 0 open and filled", 1, {0}}, {"all three filled", 5, {0, 1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use hero 10 in slot 0, so the stores are reset or the first case's soldier would
    // carry over.
    party_test::store().init();
    reset_soldiers();
    own({10}, c.star);
    party_test::store().party_set(S::GAME, 0, 0, 10, false, false, false, false);
    // Inventory indices 10, 11 and 12 go to cells 0, 1 and 2, which keeps cell 7 empty in both
    // cases.
    for (int slot : c.filled) employ(10, slot, 10 + slot, slot);
    open();
    const int empty_cell = 7;
    ASSERT_LT(item(0)->get_soldier(empty_cell)->inventory_index(), 0);
    ASSERT_TRUE(click(cell(0, empty_cell)->find_child("btn")));
    step(2);
    EXPECT_EQ(toast(), "This hero has no free soldier slot.");
    EXPECT_TRUE(opened(index::SOLDIER_REPLACE).empty());
    mgr().hide(index::NOTICE, false);
    // The old tab must be gone before open builds the next one, because both would be found under
    // the same child name.
    engine::destroy(host_->find_child("soldier"));
    step(1);
  }
}

TEST_F(soldier_tab, an_empty_cell_with_a_free_slot_opens_the_replace_popup) {
  place({{0, 10}});
  employ(10, 0, 3, pos::LEFT_TOP);
  pso::part_soldier* tab = open();
  // Filling the panel first makes the later checks meaningful: the tap on the empty cell has to
  // clear it.
  ASSERT_TRUE(click(cell(0, pos::LEFT_TOP)->find_child("btn")));
  ASSERT_TRUE(shown(at("soldier/control/contents")));
  ASSERT_TRUE(click(cell(0, pos::RIGHT_BTM)->find_child("btn")));
  step(2);
  // The values are scene, hero, soldier slot, cell position and popup kind. Slot 0 is filled, so
  // the first free slot is 1, and the final 0 is REPLACE_TYPE_REPLACE.
  EXPECT_EQ(opened(index::SOLDIER_REPLACE), (std::vector<int32_t>{S::GAME, 10, 1, pos::RIGHT_BTM, 0}));
  EXPECT_FALSE(shown(at("soldier/control/contents")));
  EXPECT_EQ(tab->panel()->inventory_index(), -1);
}

TEST_F(soldier_tab, taking_a_soldier_off_rebuilds_the_grid) {
  place({{0, 10}});
  employ(10, 0, 3, pos::LEFT_TOP);
  open();
  ASSERT_TRUE(click(cell(0, pos::LEFT_TOP)->find_child("btn")));
  ASSERT_TRUE(click(at("soldier/control/contents/btn_unequip")));
  // The store is checked as well as the cells, so hiding the soldier without taking it off would
  // fail.
  EXPECT_EQ(ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_inventory_index(S::GAME, 10, 0), -1);
  EXPECT_EQ(cells(0), "........");
  EXPECT_FALSE(shown(at("soldier/control/contents")));
}

}  // namespace
