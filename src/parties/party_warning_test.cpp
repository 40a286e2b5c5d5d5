// The party warning popup as the player reads it: which lines show, the
// start and confirm buttons, the automatic fixes and when the battle starts.
#include <gtest/gtest.h>

#include "frame/game_event_mgr.h"
#include "items/card_equip_info.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "parties/party_mgr.h"
#include "parties/party_popups_test_support.h"
#include "parties/party_warning.h"
#include "parties/party_warning_auto_set.h"
#include "support/text_place.h"
#include "ui/popup_place.h"

namespace {

using namespace party_popup_test;
using ns_party::party_warning;
using party_test::fill_party;
using party_test::store;

// Opens the warning through party_mgr and records the game-enter events in enters_, so a test can
// tell whether a battle started, how often and with which force flag.
class party_warning_popup : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    enter_ = game_event_mgr::instance().event_game_enter.connect([this](bool in_is_force) {
      enters_.push_back(in_is_force);
    });
  }
  void TearDown() override {
    // Dropped before the base teardown, because the handler writes into this fixture's enters_ and
    // must not be called while the rest comes down.
    enter_ = {};
    fixture::TearDown();
  }
  // Sixty steps pass before the popup is looked up. The cast gives null when no party_warning is
  // found there, so callers assert on the result before using it.
  party_warning* open_warning(int32_t in_scene, int32_t in_stage) {
    ns_party::party_mgr::instance().show_warning(in_scene, in_stage);
    step(60);
    return dynamic_cast<party_warning*>(mgr().get_item(index::PARTY_WARNING));
  }
  // The shown lines as "name:text".
  static std::vector<std::string> lines(const party_warning* in_popup) {
    std::vector<std::string> out;
    // The names are walked in a fixed order, so a test can compare the result with a plain vector;
    // a hidden line adds nothing.
    for (const char* name : {"item_party", "item_soldier", "item_card", "item_equipment"})
      if (active(in_popup, name)) out.push_back(std::string(name) + ":" + text_at(in_popup, std::string(name) + "/txt"));
    return out;
  }
  // Owns the hero at the level that experience gives.
  static int32_t own_with_exp(int32_t in_hero, int32_t in_exp) {
    auto& heroes = party_test::heroes();
    heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(in_hero), in_exp, 1, 0, 0, 0, 0, 0, false);
    return heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero))->lv();
  }

  subscription enter_;
  std::vector<bool> enters_;
};

// Hero 5 has the higher level but also the higher index, so finding it ahead of hero 3 shows that
// the level decides and not the index.
TEST_F(party_warning_popup, an_empty_party_shows_its_line_and_confirm_and_auto_all_fills_by_level_and_starts) {
  const int32_t low = own_with_exp(3, 0);
  const int32_t high = own_with_exp(5, 200000);
  // The order checked below means something only if the levels differ, so a tie ends the test
  // here.
  ASSERT_GT(high, low);
  party_warning* popup = open_warning(S::GAME, 5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(lines(popup), (std::vector<std::string>{"item_party:" + text_of("START_FAIL_PARTY_EMPTY")}));
  EXPECT_TRUE(active(popup, "btn_confirm"));
  EXPECT_FALSE(active(popup, "btn_start"));
  // The shown line holds the battle back; the enter event comes with auto all.
  EXPECT_TRUE(enters_.empty());
  popup->onAutoAllClick();
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 0, 0), 5);  // the higher level first
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 0, 1), 3);
  EXPECT_EQ(enters_, std::vector<bool>{true});
  drain();
  ASSERT_EQ(sent("party_set_auto_req").size(), 1u);
  // Pairs of position and hero: position 0 takes hero 5, position 1 takes hero 3.
  EXPECT_EQ(value(sent("party_set_auto_req")[0], "party_list"), "0|5,1|3");
}

// Ten heroes are owned, seven stand in the party and hero 8 is its one joker, so 9 and 10 are left
// over for the second joker that the fix adds.
TEST_F(party_warning_popup, a_full_party_with_one_joker_asks_for_jokers_and_its_fix_closes_without_a_battle) {
  make_tappable_screen({1280.0f, 720.0f});
  own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  fill_party(S::GAME, 0, {1, 2, 3, 4, 5, 6, 7});
  store().joker_set(S::GAME, 0, 0, 8, false, false, false);
  party_warning* popup = open_warning(S::GAME, 5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(lines(popup), (std::vector<std::string>{"item_party:" + text_of("JOKER_ADD_ENABLE")}));
  EXPECT_TRUE(active(popup, "btn_start"));
  EXPECT_FALSE(active(popup, "btn_confirm"));
  // The line's text inside the panel, clear of its manual and auto buttons beside it, each reached by a tap.
  const engine::game_object* line = popup->owner()->find_child("item_party");
  EXPECT_TRUE(test_support::text_inside(*part<engine::text>(popup, "item_party/txt"),
                                        *popup->owner()->find_child(ns_popup::PANEL_NAME)));
  EXPECT_TRUE(test_support::text_clear_of_controls(*part<engine::text>(popup, "item_party/txt"), *line));
  engine::vec2 centre;
  EXPECT_TRUE(test_support::reachable(*line->find_child("btn_manual"), centre));
  // The fix runs through a tap instead of a direct call, so the wiring of btn_auto is tested with
  // it.
  ASSERT_TRUE(test_support::tap("btn_auto", line, [this] { step(); }));
  EXPECT_EQ(store().get_party_info(S::GAME, 0)->joker_count(), 2);
  // Gives the popup thirty steps to close before its state is read.
  step(30);
  EXPECT_FALSE(is_shown(index::PARTY_WARNING));
  EXPECT_EQ(toast(), text_of("AUTO_SET_COMPLETE"));
  // A single line's fix leaves the battle alone, unlike auto all on the empty party.
  EXPECT_TRUE(enters_.empty());
}

TEST_F(party_warning_popup, with_no_line_at_opening_the_battle_starts_at_once) {
  own({1});
  fill_party(S::GAME, 0, {1});  // no spare hero: nothing to warn about
  // Called directly, since the enter event matters here and not the popup object.
  ns_party::party_mgr::instance().show_warning(S::GAME, 5);
  step(60);
  EXPECT_EQ(enters_, std::vector<bool>{true});
}

// Soldier 20 is free and 21 works for hero 5. Hero 3 must get 20, and 21 must stay where it is
// although hero 5 is not in the party.
TEST_F(party_warning_popup, the_soldier_fix_employs_only_soldiers_nobody_in_the_scene_has) {
  own({3, 5});
  fill_party(S::GAME, 0, {3});
  own_soldier(20, 0);
  own_soldier(21, 0);
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  slots.load_from_server(S::GAME, 5, 0, 21, 0);  // hero 5, outside the set, employs 21
  ASSERT_TRUE(ns_party::warning::auto_set_soldier(S::GAME));
  EXPECT_EQ(slots.get_inventory_index(S::GAME, 3, 0), 20);
  EXPECT_EQ(slots.get_hero_index(S::GAME, 21), 5);
  drain();
  const auto sends = sent("soldier_equip_set_auto_req");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(value(sends[0], "slot_list"), "3|0|20|2");  // hero, slot, soldier, position
}

TEST_F(party_warning_popup, the_equipment_fix_answers_true_only_when_an_item_went_on) {
  // The manager is a shared instance, so the utils put in here are taken out again below. The
  // outcomes wait in locals until that is done.
  ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
  own({3});
  fill_party(S::GAME, 0, {3});
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(10, 1, 1, 0, false, -1, false);  // a ring
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  const bool first = ns_party::warning::auto_set_equipment(S::GAME);
  // Read between the two runs, so it shows what the first one put on.
  const int32_t worn = wear.get_inventory_index(S::GAME, 3, 2);
  const bool second = ns_party::warning::auto_set_equipment(S::GAME);
  ns_equipment::equipment_mgr::instance().set_utils({});
  EXPECT_TRUE(first);
  EXPECT_EQ(worn, 10);
  EXPECT_FALSE(second);  // nothing left to put on
}

// Cards 10 and 11 are of one kind, so just one goes on: 10, loaded with 5 against 3. Card 12 takes
// slot 1. Slots 2 and 3 stay at -1, because what remains is the duplicate 11 and the monster 13,
// which goes to slot 4.
TEST_F(party_warning_popup, the_card_fix_puts_one_card_per_kind_and_only_a_monster_in_slot_4) {
  fill_party(S::GAME, 0, {});
  auto& cards = ns_card::card_info_mgr_my::instance();
  using card = ns_card::card_enum::index;
  // Two of kind 0, one of kind 1, one monster (kind 3).
  cards.load_from_server(10, card(0), 5, 0, false, false);
  cards.load_from_server(11, card(0), 3, 0, false, false);
  cards.load_from_server(12, card(1), 1, 0, false, false);
  cards.load_from_server(13, card(3), 1, 0, false, false);
  ASSERT_TRUE(ns_party::warning::auto_set_card(S::GAME));
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  const auto* deck = decks.get_equip_info(S::GAME, decks.get_current_set_index(S::GAME));
  // The loop below reads through deck, so a missing one must end the test.
  ASSERT_NE(deck, nullptr);
  std::vector<int32_t> placed;
  for (int32_t slot : deck->index_list()) placed.push_back(deck->get_inventory_index(slot));
  EXPECT_EQ(placed, (std::vector<int32_t>{10, 12, -1, -1, 13}));
  drain();
  // The whole deck travels in one request, not one per card.
  ASSERT_EQ(sent("card_equip_set_auto_req").size(), 1u);
}

}  // namespace
