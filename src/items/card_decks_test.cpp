/*
 * Exercises the decks from both sides: direct placements through the deck managers, and server
 * answers fed in as hand-written packets. Cards come from the fixture's add, whose returned
 * inventory index is what the decks store and the checks compare. The managers are singletons, so
 * steps inside a test build on each other and their order matters. The guild tests put their own
 * functions into card_links to play the owner of the region decks.
 */
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_test_support.h"
#include "items/card_util_warning.h"
#include "network/session.h"

namespace {

using ns_card_equip::card_equip_data;
using ns_card_equip::change_list;
using ns_card_equip::equip_result;
using S = ns_scene::scene_enum;

// deck() dereferences the looked-up set directly, so it relies on the dungeon-boss scene having a
// set 0.
class card_decks : public card_test::card_fixture {
 protected:
  // The deck of set 0 of the dungeon-boss scene.
  static ns_card_equip::card_equip_info& deck() { return *decks().get_equip_info(S::DUNGEON_BOSS, 0); }
};

TEST_F(card_decks, every_battle_scene_but_the_guild_monster_battle_has_its_sets) {
  EXPECT_EQ(decks().get_item(S::GAME)->index_list().size(), 5u);
  EXPECT_EQ(decks().get_item(S::PVP_BASIC)->index_list().size(), 2u);
  EXPECT_EQ(decks().get_item(S::GUILD_BATTLE)->index_list().size(), 1u);
  EXPECT_FALSE(decks().get_item(S::GUILD_BATTLE_MONSTER));
  // Two sets mean indices 0 and 1, so 2 is the first index past the end.
  EXPECT_FALSE(decks().get_equip_info(S::PVP_BASIC, 2));
  EXPECT_EQ(decks().index_list().size(), 13u);
  // The arena keeps its set with its own requests: nothing is sent (no transport here).
  EXPECT_TRUE(ns_card_equip::card_equip_connect_mgr::instance().equip_set_set(S::PVP_BASIC, 1));
}

// Row 0 and row 2 of the catalogue give normal cards and row 3 a monster card. normal and copy are
// two held cards of the same catalogue row, which is what the one-copy rule compares.
TEST_F(card_decks, the_placement_rule_keeps_the_monster_slot_and_one_copy_per_card) {
  const int32_t normal = add(0), copy = add(0), other = add(2), monster = add(3);
  struct row {
    int32_t slot, index;
    equip_result result;
  };
  // The rows run in order on one deck. Slot 4 takes only the monster card, and the other slots
  // refuse it. Once normal is in slot 0, its twin is refused in slot 1 but accepted in slot 0,
  // because there it replaces the card it would clash with. Slot 7 does not exist, and index -1
  // clears slot 4 again.
  const row rows[] = {
      {2, monster, equip_result::FAIL_IMPROPER_TYPE}, {4, normal, equip_result::FAIL_IMPROPER_TYPE},
      {0, normal, equip_result::SUCC},                {1, copy, equip_result::FAIL_SAME_TYPE},
      {0, copy, equip_result::SUCC},                  {4, monster, equip_result::SUCC},
      {7, other, equip_result::FAIL},                 {4, -1, equip_result::SUCC},
  };
  for (const row& r : rows) {
    change_list changes;
    EXPECT_EQ(deck().equip_set(r.slot, r.index, false, &changes), r.result) << "slot " << r.slot;
  }
  // Refused rows leave nothing behind: slot 0 holds the twin placed last and slot 4 is empty after
  // the -1.
  EXPECT_EQ(deck().get_inventory_index(0), copy);
  EXPECT_EQ(deck().get_inventory_index(4), -1);
  // The mirror of the accepted twin replacement in slot 0; the missing change list is what makes
  // it fail.
  EXPECT_EQ(deck().equip_set(0, normal, false, nullptr), equip_result::FAIL);
  EXPECT_FALSE(ns_card_equip::card_equip_total_mgr::instance().equip_set(ns_team::team_enum::ENEMY_TEAM, S::GAME, -1,
                                                                         0, 1, other, false, false, false, false,
                                                                         false));
}

// With moved in slot 1 and former in slot 3, placing moved into slot 3 sends former back to slot
// 1. The change list names the target slot first and the vacated slot second, so a reader of it
// can repeat the swap in full.
TEST_F(card_decks, moving_a_card_to_a_filled_slot_swaps_and_lists_both_slots) {
  const int32_t moved = add(0), former = add(2);
  decks().equip_set(S::DUNGEON_BOSS, 0, 1, moved, false, false);
  decks().equip_set(S::DUNGEON_BOSS, 0, 3, former, false, false);
  change_list changes;
  EXPECT_EQ(deck().equip_set(3, moved, false, &changes), equip_result::SUCC);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].slot, 3);
  EXPECT_EQ(changes[0].inventory_index, moved);
  EXPECT_EQ(changes[1].slot, 1);
  EXPECT_EQ(changes[1].inventory_index, former);
  change_list again;
  EXPECT_EQ(deck().equip_set(3, moved, false, &again), equip_result::SUCC);  // same slot: a plain placement
}

// The arena has sets 0 and 1, so 3 is refused: the current index stays 0 and no refresh is raised.
// The valid change to 1 then raises exactly one, which shows that the counter was connected all
// along.
TEST_F(card_decks, a_set_the_scene_does_not_have_is_refused_without_a_trace) {
  int raised = 0;
  // The lambda refers to raised, and hook is declared after it, so hook is destroyed first.
  auto hook = ns_card_equip::card_equip_mgr::instance().event_equip_refresh.connect([&raised](int32_t, int32_t) {
    ++raised;
  });
  EXPECT_FALSE(decks().set_current_set_index(S::PVP_BASIC, 3, true));
  EXPECT_EQ(decks().get_current_set_index(S::PVP_BASIC), 0);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(decks().set_current_set_index(S::PVP_BASIC, 1, false));
  EXPECT_EQ(raised, 1);
}

TEST_F(card_decks, a_refetch_of_one_scene_empties_only_that_scene) {
  const int32_t a = add(0), b = add(2);
  decks().equip_set(S::DUNGEON_BOSS, 0, 0, a, false, false);
  decks().equip_set(S::GAME, 0, 0, b, false, false);
  // The third field is the scene, 6 being the dungeon boss here. The two "end" fields close an
  // empty deck list and an empty set list, so the named scene is emptied and nothing is put back.
  const lib_network::packet answer = {"0", "1", "6", "end", "end"};
  ns_card_equip::card_equip_connect_mgr::instance().onEquipGetAns(&answer);
  EXPECT_FALSE(decks().is_equipped(S::DUNGEON_BOSS, a));
  EXPECT_TRUE(decks().is_equipped(S::GAME, b));
}

TEST_F(card_decks, a_refused_refetch_outside_the_download_announces_nothing) {
  int finished = 0;
  auto hook = ns_network::session::instance().event_basic_info_get_succ.connect([&finished] { ++finished; });
  const int32_t a = add(0);
  decks().equip_set(S::GAME, 0, 0, a, false, false);
  // The second field is 1 in the answers that are applied; 0 marks a refusal, and no scene or
  // lists follow it.
  const lib_network::packet refused = {"0", "0"};
  ns_card_equip::card_equip_connect_mgr::instance().onEquipGetAns(&refused);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(decks().is_equipped(S::GAME, a));
}

// An answer has to prove complete before any deck is emptied. The four answers run against the
// same two placed cards without placing them again, so a deck lost to one answer would also fail
// the checks for those after it.
TEST_F(card_decks, a_refetch_with_an_unreadable_scene_or_cut_lists_keeps_every_deck) {
  const int32_t a = add(0), b = add(2);
  decks().equip_set(S::DUNGEON_BOSS, 0, 0, a, false, false);
  decks().equip_set(S::GAME, 0, 0, b, false, false);
  const lib_network::packet answers[] = {
      {"0", "1", "x", "end", "end"},          // no scene: once read as -1, every scene
      {"0", "1", "-1", "2", "0", "0"},        // a deck row cut by the end of the answer
      {"0", "1", "-1", "end", "2", "0"},      // the set list without its "end"
      {"0", "1", "6", "2", "0", "end", "end"},  // a deck row of the wrong width
  };
  for (const lib_network::packet& answer : answers) {
    ns_card_equip::card_equip_connect_mgr::instance().onEquipGetAns(&answer);
    EXPECT_TRUE(decks().is_equipped(S::DUNGEON_BOSS, a)) << answer[2] << " " << answer.size();
    EXPECT_TRUE(decks().is_equipped(S::GAME, b)) << answer[2] << " " << answer.size();
  }
}

// A deck row has four fields: scene, set, slot and inventory index. "2", "0", "4", "1" therefore
// puts card 1 into slot 4 of set 0 of GAME. Card 1 is the monster because it is the second card
// added.
TEST_F(card_decks, deck_rows_are_placed_by_the_rule_and_cut_groups_are_dropped) {
  const int32_t a = add(0), monster = add(3);
  const auto& net = ns_card_equip::card_equip_connect_mgr::instance();
  struct row {
    lib_network::packet fields;
    // The position of the last field read: the "end" where there is one, otherwise the final field
    // of the answer. In the last row, with seven fields, that is 6.
    int end_at;
  };
  const row rows[] = {
      {{"x", "end", "2", "0"}, 1},                            // "end" at once: consumed, nothing placed
      {{"x", "2", "0", "0", "1", "end"}, 5},                 // a monster card in slot 0 is dropped
      {{"x", "2", "0", "end", "2", "0", "0", "0"}, 3},       // a short group stops on its "end"
      {{"x", "2", "0", "4", "1", "2", "0"}, 6},              // a group cut by the end of the answer
  };
  for (const row& r : rows) {
    decks().reset();
    // Parsing starts at 0, on the "x", and the first group is read from the field after it.
    int index = 0;
    EXPECT_EQ(net.equip_retrieve(&r.fields, index), 1);
    EXPECT_EQ(index, r.end_at);
  }
  // Only the last row's deck is left, since each pass resets first. Its complete group was placed
  // although the group after it was cut short.
  EXPECT_EQ(decks().get_inventory_index(S::GAME, 0, 4), monster);
  decks().reset();
  // The same group shape with a normal card fills slot 0, the slot that refuses the monster card.
  const lib_network::packet placed = {"x", "2", "0", "0", std::to_string(a), "end"};
  int index = 0;
  net.equip_retrieve(&placed, index);
  EXPECT_EQ(decks().get_inventory_index(S::GAME, 0, 0), a);
}

// The deck text joins its slot|index pairs with "/", the other two texts with ",".
TEST_F(card_decks, deck_texts_list_filled_slots_and_changes) {
  const int32_t a = add(0), b = add(3);
  decks().equip_set(S::GAME, 0, 0, a, false, false);
  decks().equip_set(S::GAME, 0, 4, b, false, false);
  const auto& net = ns_card_equip::card_equip_connect_mgr::instance();
  EXPECT_EQ(net.make_str_card_equip(S::GAME), "0|" + std::to_string(a) + "/4|" + std::to_string(b));
  // Slot -1 is dropped from both texts. The entry {1, -1}, which empties slot 1, appears only when
  // the flag is true, so the results are "2|8" and "1|-1,2|8".
  const std::vector<card_equip_data> changes = {{1, -1}, {2, 8}, {-1, 3}};
  EXPECT_EQ(net.make_str_list(&changes, false), "2|8");
  EXPECT_EQ(net.make_str_list(&changes, true), "1|-1,2|8");
  // Pairs follow the order of the requested slots, not slot order. The -1 is skipped and so is
  // slot 2, which is empty, leaving slot 4 and then slot 0.
  const std::vector<int32_t> slots = {4, -1, 2, 0};
  EXPECT_EQ(net.make_str_auto(S::GAME, 0, &slots), "4|" + std::to_string(b) + ",0|" + std::to_string(a));
}

// The warning appears only when a held card could really be added. The twin of a placed card would
// break the one-copy rule, so the result stays OK until add(2) brings in a different normal card.
TEST_F(card_decks, the_deck_warning_names_a_card_that_would_fit) {
  using W = ns_card::warning_type;
  auto& cards = ns_card::card_mgr::instance();
  const int32_t placed = add(0);
  add(0);  // a second copy of a placed card does not count
  decks().equip_set(S::GAME, 0, 0, placed, false, false);
  EXPECT_EQ(cards.check_warning(S::GAME, -1), W::OK);
  add(2);
  EXPECT_EQ(cards.check_warning(S::GAME, -1), W::CARD_ENABLE);
  EXPECT_EQ(cards.check_warning(S::GUILD_BATTLE, 3), W::OK);
  // This scene has no sets at all, so there is no deck to judge and the result is UNKNOWN rather
  // than OK.
  EXPECT_EQ(cards.check_warning(S::GUILD_BATTLE_MONSTER, -1), W::UNKNOWN);
  // The arena looks at set 0 whatever set is current.
  decks().set_current_set_index(S::PVP_BASIC, 1, false);
  // Empties the four normal slots of set 1, the current one, so that reading it instead of set 0
  // could show.
  for (int32_t slot = 0; slot < 4; ++slot) decks().equip_set(S::PVP_BASIC, 1, slot, -1, false, false);
  store().init();
  EXPECT_EQ(cards.check_warning(S::PVP_BASIC, -1), W::OK);
}

// The card stands in two scenes at once. Its place in the dungeon-boss deck does not block
// deployment, while its place in GAME does as soon as set 1 becomes current. The lookup of its
// scene then answers GAME although both hold it.
TEST_F(card_decks, deploy_is_free_outside_the_current_deck_and_removal_reaches_every_scene) {
  const int32_t a = add(0);
  decks().equip_set(S::GAME, 1, 0, a, false, false);
  decks().equip_set(S::DUNGEON_BOSS, 0, 0, a, false, false);
  EXPECT_TRUE(ns_card::card_mgr::instance().is_enable_deploy(a));  // set 1 of GAME is not current
  decks().set_current_set_index(S::GAME, 1, false);
  EXPECT_FALSE(ns_card::card_mgr::instance().is_enable_deploy(a));
  EXPECT_EQ(decks().get_equipped_scene_index(a), S::GAME);
  // True means that something was removed, so the second call, with the card in no deck, returns
  // false.
  EXPECT_TRUE(decks().unequip_all(a));
  EXPECT_FALSE(decks().is_equipped(a));
  EXPECT_FALSE(decks().unequip_all(a));
}

// The links imitate a guild owner that remembers one region for the card. They capture locals of
// this test by reference, so they may only be called while it runs.
TEST_F(card_decks, a_card_defending_another_region_asks_first_then_moves) {
  constexpr int32_t REGION_A = 10, REGION_B = 11;
  auto& links = ns_card::card_links::instance();
  int32_t region_of_card = REGION_A, placed_in = -1;
  links.convert_stage_index_using_my_region = [](int32_t, int32_t in_stage) {
    return in_stage == REGION_A || in_stage == REGION_B ? in_stage : -1;
  };
  links.guild_check_equip_set_enable = [](int32_t, int32_t, int32_t, bool) { return true; };
  links.guild_stage_of = [&region_of_card](int32_t) { return region_of_card; };
  // Takes the card off its region unless that region is the one to keep, as the placement into
  // region B may ask for.
  links.guild_reset_slot = [&region_of_card](int32_t, int32_t in_except, bool) {
    if (region_of_card != in_except) region_of_card = -1;
    return 1;
  };
  links.guild_equip_set = [&](int32_t in_stage, int32_t, int32_t, bool, bool, bool) {
    placed_in = region_of_card = in_stage;
    return true;
  };
  const int32_t card = add(0);
  auto& total = ns_card_equip::card_equip_total_mgr::instance();
  // Unforced: the confirmation is asked (no popup can show here) and nothing moves.
  total.equip_set(ns_team::team_enum::MY_TEAM, S::GUILD_BATTLE, REGION_B, 0, 1, card, false, false, false, false,
                  false);
  EXPECT_EQ(placed_in, -1);
  // Confirmed (the placement list of the popup): only in region B's deck.
  ns_card_equip::util_equip_set util;
  const ns_card_equip::placement p{S::GUILD_BATTLE, REGION_B, 0, 1, card, false, false, false, false, false};
  // The popup carries the placement as a list of std::any, so calling equip_set_internal with that
  // list replays the player's confirmation without a popup.
  const std::vector<std::any> list = p.to_list();
  EXPECT_TRUE(util.equip_set_internal(&list));
  EXPECT_EQ(placed_in, REGION_B);
  EXPECT_EQ(region_of_card, REGION_B);
  // Region decks belong to the guild owner, so the scene's own deck must not receive the card as
  // well.
  EXPECT_FALSE(decks().is_equipped(S::GUILD_BATTLE, card));
}

// The owner has to be checked before anything is removed. Otherwise a forced placement would take
// the card out of its present deck and then fail, leaving it in neither.
TEST_F(card_decks, a_guild_placement_without_its_owner_changes_no_deck) {
  constexpr int32_t REGION = 10;
  struct case_row {
    const char* name;
    bool has_reset_slot;
  };
  for (const case_row row : {case_row{"no guild owner at all", false}, case_row{"no guild deck owner", true}}) {
    SCOPED_TRACE(row.name);
    auto& links = ns_card::card_links::instance();
    // Clears every link, so each case starts with only the functions it sets itself.
    links = {};
    int32_t resets = 0;
    if (row.has_reset_slot)
      links.guild_reset_slot = [&resets](int32_t, int32_t, bool) {
        ++resets;
        return 1;
      };
    const int32_t card = add(0);
    decks().equip_set(S::GUILD_BATTLE, 0, 0, card, false, false);
    ASSERT_TRUE(decks().is_equipped(S::GUILD_BATTLE, card));
    // A forced region placement first takes the card off the guild war's deck.
    const ns_card_equip::placement p{S::GUILD_BATTLE, REGION, 0, 1, card, true, false, false, false, true};
    const std::vector<std::any> list = p.to_list();
    EXPECT_FALSE(ns_card_equip::util_equip_set().equip_set_internal(&list));
    EXPECT_TRUE(decks().is_equipped(S::GUILD_BATTLE, card));
    // This carries weight in the second case, where a reset function exists and must still not be
    // called.
    EXPECT_EQ(resets, 0);
    // Leaves the deck without this card, since the next case places a new one in the same slot.
    decks().unequip_all(card);
  }
}

}  // namespace
