// The hero management popup's soldier tab and the position popup over the
// packaged tables and the devserver on loopback: locked, empty and filled
// slots, the position chooser, the level-up panel and its batched request,
// and a swap of two soldiers' cells.
#include <gtest/gtest.h>

#include "goods/user_info_mgr.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/soldier/soldier_level_up.h"
#include "ui/tutorial_mgr.h"
#include "hero_screens/soldier/soldier_pos.h"
#include "hero_screens/soldier/soldier_slots.h"
#include "hero_screens/soldier/soldier_tab.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"

namespace {

using namespace hero_manage_test;
namespace party = ns_hero_ui::manage::soldier::party;
using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
// The packaged hero whose unit position type the first soldier kinds share.
constexpr int32_t HERO = 3;

// The tests seed stores with own_soldier_exp and place and work on the popup that open_tab keeps
// in popup_. Until open_tab has run, popup_ is null and slot() has nothing to look in, so a test
// asks for slots only after it. Records are mostly seeded before the popup opens; a test that adds
// a soldier later sends a refresh itself.
class soldier_tab : public fixture {
 protected:
  // The hero at the star, its soldier tab open.
  ns_hero_ui::manage::soldier::soldier* open_tab(int32_t in_star) {
    // The hero's record has to carry the wanted star before the popup opens, because the star
    // decides how many slots are unlocked: at star 1 slots 1 and 2 are locked, while a test that
    // works with slot 1 opens the tab at star 2.
    ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(HERO), 0, in_star, 0,
                                                                 0, 0, 0, 0, false);
    popup_ = open_manage(SCENE, HERO);
    if (!popup_) return nullptr;
    click(popup_, "contents/right/tab/item_soldier");
    return part<ns_hero_ui::manage::soldier::soldier>(popup_, "contents/right/soldier");
  }
  party::party_item* slot(int32_t in_slot) const {
    return part<party::party_item>(popup_, "contents/right/soldier/party/item" + std::to_string(in_slot));
  }
  // Writes the record straight into the player's store, without a request to the devserver. in_exp
  // is the total experience, not the part gained within a level, so tests take it from
  // unit_level_mgr::get_exp. The inventory index tells two soldiers of one kind apart.
  static void own_soldier_exp(int32_t in_inventory_index, int32_t in_kind, int32_t in_exp) {
    ns_unit::soldier::soldier_info_mgr_my::instance().load_from_server(
        in_inventory_index, ns_unit::soldier::soldier_enum::index(in_kind), in_exp, 0, false, 1, 0, 1, 0, 1, 0, 1, 0, 1,
        0, 0);
  }
  // Ties an owned soldier, named by its inventory index, to one of HERO's slots and to a cell.
  // Slot and cell are independent: slot 1 may hold any position.
  static void place(int32_t in_slot, int32_t in_inventory_index, pos in_pos) {
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(SCENE, HERO, in_slot, in_inventory_index,
                                                                            in_pos);
  }
  // A null widget counts as hidden, so a false answer does not tell a missing widget from an
  // inactive one.
  static bool shown(const engine::component* in_widget) { return in_widget && in_widget->owner()->active_self(); }

  hero_manage* popup_ = nullptr;
};

TEST_F(soldier_tab, a_one_star_hero_has_two_locked_slots_and_slot_0_offers_buying_or_placing) {
  auto* tab = open_tab(1);
  ASSERT_NE(tab, nullptr);
  for (int32_t locked : {1, 2}) {
    EXPECT_TRUE(shown(slot(locked)->txt_help())) << locked;
    // rfind from position 0 can match only at the start, so this is a starts-with check on the
    // first eight bytes of the table text. The rest of the label is left open.
    EXPECT_EQ(slot(locked)->txt_help()->get_text().rfind(text_of("SOLDIER_SLOT_UNLOCK_HELP").substr(0, 8), 0), 0u)
        << slot(locked)->txt_help()->get_text();
    EXPECT_FALSE(shown(slot(locked)->btn_buy()) || shown(slot(locked)->btn_replace())) << locked;
  }
  // No soldier of the player suits the slot: the buy button with the normal picture.
  EXPECT_TRUE(shown(slot(0)->btn_buy()));
  EXPECT_FALSE(shown(slot(0)->btn_replace()));
  EXPECT_EQ(slot(0)->btn_buy()->owner()->get_component<engine::image>()->sprite_name(), "btn_soldier_buy-normal");

  // The soldier is owned but not placed. That alone turns the slot's offer from buying to placing,
  // once dispatch_refresh has made the open tab look at the store again.
  own_soldier_exp(0, soldier_for(HERO, 0), 0);
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh();
  EXPECT_FALSE(shown(slot(0)->btn_buy()));
  ASSERT_TRUE(shown(slot(0)->btn_replace()));
  EXPECT_EQ(slot(0)->btn_replace()->text(), text_of("DEPLOY2"));
}

TEST_F(soldier_tab, the_chooser_skips_cells_the_heros_other_soldiers_hold_and_sends_the_move) {
  const int32_t kind = soldier_for(HERO, 0);
  own_soldier_exp(0, kind, 0);
  own_soldier_exp(1, kind, 0);
  // Both soldiers are of the same kind and belong to the same hero, so LEFT_TOP is a cell that the
  // chooser of slot 1 may not offer.
  place(0, 0, pos::LEFT_TOP);
  place(1, 1, pos::RIGHT_BTM);
  ASSERT_NE(open_tab(2), nullptr);
  party::select_pos* chooser = slot(1)->pos_chooser();
  ASSERT_TRUE(shown(chooser));
  ASSERT_EQ(chooser->current_pos(), pos::RIGHT_BTM);
  // The step from RIGHT_BTM passes over LEFT_TOP, held by slot 0, and ends on CENTER_TOP, which
  // travels in the request as 1. The chooser shows the new cell at once, before the request is
  // looked at.
  chooser->onRight();
  EXPECT_EQ(chooser->current_pos(), pos::CENTER_TOP);
  EXPECT_EQ(chooser->text(), party::str_pos(pos::CENTER_TOP));
  drain();
  const auto moves = sent("soldier_pos_set_req");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(value(moves[0], "slot"), "1");
  EXPECT_EQ(value(moves[0], "pos"), "1");
  // 8 is not a cell, and its name is an empty text rather than an error.
  EXPECT_EQ(party::str_pos(8), "");
}

TEST_F(soldier_tab, a_tapped_soldier_fills_the_level_up_panel_and_its_button_buys_the_missing_experience) {
  const int32_t kind = soldier_for(HERO, 0);
  const int32_t lv2 = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 2);
  // Ten experience short of level 2, which gives the button a known amount to buy; its label is
  // expected to read 350 further down.
  own_soldier_exp(0, kind, lv2 - 10);
  place(0, 0, pos::RIGHT_TOP);
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 100000);
  auto* tab = open_tab(1);
  ASSERT_NE(tab, nullptr);
  auto* panel = part<ns_hero_ui::manage::soldier::level_up::level_up>(popup_, "contents/right/soldier/btm/level_up");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(tab->inventory_index(), -1);
  EXPECT_FALSE(shown(panel->action_block()));

  part<engine::button>(popup_, "contents/right/soldier/party/item0")->click();
  EXPECT_EQ(tab->inventory_index(), 0);
  // The tap on the slot reaches the panel through the tab: the tab stores inventory index 0, and
  // the panel then fills its five stat rows and shows its action block.
  EXPECT_EQ(panel->stat_list()->data_count(), 5);
  ASSERT_TRUE(shown(panel->action_block()));
  EXPECT_EQ(text_at(popup_, "contents/right/soldier/btm/level_up/action/btn_action/txt"), "350");
  // The selected slot tapped again keeps the selection and the panel.
  part<engine::button>(popup_, "contents/right/soldier/party/item0")->click();
  EXPECT_EQ(tab->inventory_index(), 0);
  EXPECT_TRUE(shown(panel->action_block()));
  EXPECT_EQ(panel->stat_list()->data_count(), 5);

  // Two presses within a second travel as one request a second after the
  // last; the hint stays until a second after the last press too.
  const std::string hint = "contents/right/soldier/btm/level_up/action/txt_help";
  // The steps run at 60 a second. The presses are 20 steps apart, and the first look comes 45
  // steps after the second: 65 steps or about 1.08 s from the first press, 0.75 s from the last. A
  // hint still showing therefore proves that the second press restarted the wait. After 30 more
  // steps, 1.25 s from the last press, it must be gone.
  panel->action_block()->btn_action()->onTouch();
  step(20);
  panel->action_block()->btn_action()->onTouch();
  step(45);
  EXPECT_TRUE(active(popup_, hint)) << "1.1 s after the first press, 0.75 s after the last";
  step(30);
  EXPECT_FALSE(active(popup_, hint));
  step(15);
  drain();
  // Both presses are in this one request; sending at each press would give two.
  EXPECT_EQ(sent("soldier_exp_add_req").size(), 1u);

  // At its cap the soldier's panel shows its cap label, named as this panel names it.
  const std::string block = "contents/right/soldier/btm/level_up/action/";
  auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(0);
  ASSERT_TRUE(soldier);
  // The experience at which lv_max begins is enough to count as capped. The record is changed in
  // place, so the block is redrawn by a direct call to set_info_soldier before its labels are
  // checked.
  soldier->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, soldier->lv_max()));
  ASSERT_TRUE(soldier->is_lv_max());
  ASSERT_TRUE(panel->action_block()->set_info_soldier(0));
  EXPECT_TRUE(active(popup_, block + "txt_lv_max_help"));
  EXPECT_FALSE(active(popup_, block + "txt_lv"));
  EXPECT_FALSE(active(popup_, block + "btn_action"));

  // Another hero: the selection is forgotten and the panel empties.
  own({4});
  heroes().dispatch_select_root(ns_unit::hero::hero_enum::index(4));
  EXPECT_EQ(tab->inventory_index(), -1);
  EXPECT_FALSE(shown(panel->action_block()));
}

TEST_F(soldier_tab, the_position_popup_refuses_bad_lists_and_a_swap_sends_the_displaced_slot_first) {
  const int32_t kind = soldier_for(HERO, 0);
  own({HERO});
  own_soldier_exp(0, kind, 0);
  own_soldier_exp(1, kind, 0);
  // Three lists that open nothing: one without a slot, one with hero 7, which this test does not
  // give to the player, and one for slot 0 while no soldier is placed there, although two are
  // owned.
  EXPECT_EQ(open<ns_soldier_ui::pos::soldier_pos>(idx::SOLDIER_POS, {SCENE, HERO}), nullptr);
  EXPECT_EQ(open<ns_soldier_ui::pos::soldier_pos>(idx::SOLDIER_POS, {SCENE, 7, 0}), nullptr);
  EXPECT_EQ(open<ns_soldier_ui::pos::soldier_pos>(idx::SOLDIER_POS, {SCENE, HERO, 0}), nullptr) << "no record";

  place(0, 0, pos::RIGHT_TOP);
  place(1, 1, pos::RIGHT_MID);
  auto* popup = open<ns_soldier_ui::pos::soldier_pos>(idx::SOLDIER_POS, {SCENE, HERO, 1});
  ASSERT_NE(popup, nullptr);
  auto* own_cell = popup->get_slot(pos::RIGHT_MID);
  auto* other_cell = popup->get_slot(pos::RIGHT_TOP);
  // The popup was opened for slot 1, so its own cell RIGHT_MID has no arrow, while the cell held
  // by slot 0 has one and can still be chosen.
  EXPECT_FALSE(own_cell->img_arrow()->active_self());
  EXPECT_TRUE(other_cell->img_arrow()->active_self());

  other_cell->onClick();
  step(30);
  EXPECT_FALSE(is_shown(idx::SOLDIER_POS));
  drain();
  const auto moves = sent("soldier_pos_set_req");
  ASSERT_EQ(moves.size(), 2u);
  // The displaced soldier of slot 0 goes to RIGHT_MID first, then slot 1 takes RIGHT_TOP. Applied
  // one by one, the first move leaves both soldiers on RIGHT_MID until the second arrives, so the
  // two requests belong together.
  EXPECT_EQ(value(moves[0], "slot"), "0");
  EXPECT_EQ(value(moves[0], "pos"), std::to_string(pos::RIGHT_MID));
  EXPECT_EQ(value(moves[1], "slot"), "1");
  EXPECT_EQ(value(moves[1], "pos"), std::to_string(pos::RIGHT_TOP));
}

TEST_F(soldier_tab, the_job_change_sub_tab_draws_the_tapped_soldiers_job_tree) {
  const int32_t kind = soldier_for(HERO, 0);
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(kind);
  // Checks the packaged table before relying on it: the kind must have a further job and stand at
  // the root of its tree, or the tree indices below would mean something else.
  ASSERT_TRUE(row && row->is_job_next_soldier_exist() && row->job_tree_index() == 0);
  own_soldier_exp(0, kind, ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 30));
  place(0, 0, pos::RIGHT_TOP);
  ASSERT_NE(open_tab(1), nullptr);
  part<engine::button>(popup_, "contents/right/soldier/party/item0")->click();
  click(popup_, "contents/right/soldier/btm/tab/item_job_change");
  const std::string tree = "contents/right/soldier/btm/job_change/";
  EXPECT_EQ(text_at(popup_, tree + "item_tree0/item0/txt_help"), text_of("JOB_CURRENT"));
  // Only the job directly after the current one can be taken. The one two steps on shows no change
  // button, even with the experience of level 30.
  EXPECT_TRUE(active(popup_, tree + "item_tree1/item0/btn_change"));
  EXPECT_FALSE(active(popup_, tree + "item_tree2/item0/btn_change"));
}

// The tutorial's find of a slot's place or replace button: one of the three
// slots, else the tutorial ends.
TEST_F(soldier_tab, the_tutorials_replace_button_find_ends_it_for_a_slot_past_the_third) {
  ASSERT_NE(open_tab(1), nullptr);
  own_soldier_exp(0, soldier_for(HERO, 0), 0);
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh();
  ASSERT_TRUE(shown(slot(0)->btn_replace()));
  using ns_tutorial::tutorial_enum;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  // The manager is a singleton, so it is reset before the hook counts anything and again at the
  // end, to leave no tutorial state to later tests.
  tutorial.reset_for_test();
  int ended = 0;
  auto hook = tutorial.event_end.connect([&ended](tutorial_enum::index, bool) { ++ended; });
  // The counter runs on over both calls: it stays 0 for slot 0, whose replace button is showing,
  // and becomes 1 for slot 3, the first number past slots 0 to 2.
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_SOLDIER_REPLACE_BTN, int32_t{0});
  EXPECT_EQ(ended, 0) << "slot 0";
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_SOLDIER_REPLACE_BTN, int32_t{3});
  EXPECT_EQ(ended, 1) << "slot 3";
  tutorial.reset_for_test();
}

}  // namespace
