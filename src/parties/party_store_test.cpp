/*
 * Checks how party sets are stored, chosen, saved, parsed from packet rows and judged for
 * warnings, through singletons reached from one shared fixture. The usual path is to seed heroes
 * and slots with own, fill_party, party_set or joker_set, act on the store or the manager, then
 * read the slots back from the store. Refreshes are checked by hooks that count how often an event
 * was raised. The value -1 has two meanings here: an empty slot when it is a hero, and the current
 * set when some calls take it as a set.
 */
#include "parties/party_connect_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_test_support.h"
#include "parties/util_party_set.h"
#include "parties/util_exp.h"
#include "ui/sort_enum.h"

namespace {

using namespace party_test;
using ns_party::party_mgr;
using W = ns_party::party_enum::warning_type;

using party_store = party_fixture;

// GUILD_BATTLE_MONSTER is the scene without sets: looking it up gives null and writing to it is
// refused.
TEST_F(party_store, every_battle_scene_but_the_guild_monster_battle_has_its_sets) {
  EXPECT_EQ(store().index_list().size(), 13u);
  EXPECT_EQ(store().index_list().front(), S::GAME);
  EXPECT_EQ(store().get_item(S::PVP_BASIC)->index_list().size(), 2u);
  EXPECT_EQ(store().get_item(S::GUILD_BATTLE)->index_list().size(), 1u);
  EXPECT_EQ(store().get_item(S::DUNGEON_BOSS)->index_list().size(), 5u);
  EXPECT_FALSE(store().get_item(S::GUILD_BATTLE_MONSTER));
  EXPECT_FALSE(store().party_set(S::GUILD_BATTLE_MONSTER, 0, 0, 31, false, false, false, false));
  store().party_set(S::GAME, 0, 4, 31, false, false, false, false);
  // get_party_info turns set -1 into the current set, which is set 0, the one just written. The
  // store's direct getter below does no such translation and answers -1.
  EXPECT_EQ(store().get_party_info(S::GAME, -1)->get_party_hero_index(4), 31);
  EXPECT_EQ(store().get_party_hero_index(S::GAME, -1, 4), -1);  // -1 is not the current set here
  EXPECT_FALSE(store().is_party_empty(S::GAME, 7));              // a missing set is not empty
}

TEST_F(party_store, choosing_a_set_refuses_what_the_scene_does_not_have) {
  int raised = 0;
  auto hook = party_mgr::instance().event_party_refresh.connect([&raised](int32_t, int32_t, bool) { ++raised; });
  // PVP_BASIC has two sets, so 0 and 1 are its valid indices and 3 is refused.
  EXPECT_FALSE(store().set_current_set_index(S::PVP_BASIC, 3, true, false, false));
  EXPECT_FALSE(store().set_current_set_index(S::GAME, 0, true, false, false));  // already current
  EXPECT_EQ(raised, 0);
  // The last flag decides here: with true an empty set is refused, while the same call with false
  // goes through below.
  EXPECT_FALSE(store().set_current_set_index(S::PVP_BASIC, 1, false, false, true));  // empty arena set
  EXPECT_EQ(store().get_current_set_index(S::PVP_BASIC), 0);
  EXPECT_TRUE(store().set_current_set_index(S::PVP_BASIC, 1, false, false, false));
  // The count is still 1 after three refusals and one success, so a refused choice raises no
  // refresh.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store().get_current_set_index(S::PVP_BASIC), 1);
}

TEST_F(party_store, the_clean_up_empties_slots_of_heroes_nobody_owns) {
  own(3);
  // Hero 31 in slot 0 and joker 5 are not owned, hero 3 is. The clean-up must therefore empty
  // party slot 0 and joker slot 2 and leave slot 1 alone.
  fill_party(S::PVP_BASIC, 0, {31, 3});
  store().joker_set(S::PVP_BASIC, 0, 2, 5, false, false, false);
  // No transport: the party request is refused, the slots still change.
  EXPECT_TRUE(store().check_exception());
  const auto* set = store().get_party_info(S::PVP_BASIC, 0);
  EXPECT_EQ(set->get_party_hero_index(0), -1);  // even the arena's last other hero may go
  EXPECT_EQ(set->get_party_hero_index(1), 3);
  EXPECT_EQ(set->get_joker_hero_index(2), -1);
  // The result tells whether something had to be emptied. After the first pass nothing is left to
  // remove, so a second pass gives false.
  EXPECT_FALSE(store().check_exception());
}

TEST_F(party_store, the_byte_form_brings_back_every_set_and_current_set_and_refuses_garbage) {
  own(3);
  fill_party(S::GAME, 2, {31, 3});
  store().joker_set(S::GAME, 2, 1, 5, false, false, false);
  store().set_current_set_index(S::PVP_BASIC, 1, false, false, false);
  const std::vector<uint8_t> bytes = store().save_to_data();
  ASSERT_FALSE(bytes.empty());

  // Puts the store back to its defaults, so the values read after the load can have come from the
  // bytes alone.
  store().init();
  EXPECT_FALSE(store().load_from_data({1, 2, 3}));
  EXPECT_FALSE(store().load_from_data({}));
  EXPECT_EQ(store().get_current_set_index(S::PVP_BASIC), 0);  // nothing changed
  ASSERT_TRUE(store().load_from_data(bytes));
  const auto* set = store().get_party_info(S::GAME, 2);
  EXPECT_EQ(set->get_party_hero_index(0), 31);
  EXPECT_EQ(set->get_party_hero_index(1), 3);
  EXPECT_EQ(set->get_joker_hero_index(1), 5);
  EXPECT_EQ(store().get_current_set_index(S::PVP_BASIC), 1);
  EXPECT_TRUE(store().is_party_empty(S::GAME, 0));
  // Saving the loaded store gives identical bytes, so the round trip loses nothing and the form
  // does not vary for equal content.
  EXPECT_EQ(store().save_to_data(), bytes);
}

TEST_F(party_store, a_guild_placement_without_its_owner_takes_no_hero_off_a_slot) {
  constexpr int32_t REGION = 10;
  struct case_row {
    const char* name;
    bool has_reset_slot;
  };
  for (const case_row row : {case_row{"no guild owner at all", false}, case_row{"no guild party owner", true}}) {
    SCOPED_TRACE(row.name);
    auto& links = ns_party::party_links::instance();
    // The links are process-wide, so each round starts from the defaults and installs just what
    // its row asks for.
    links.reset_to_defaults();
    int32_t resets = 0;
    // With this link set the hero could be taken off the guild slot, yet the placement must still
    // fail because the owner of the guild party is absent.
    if (row.has_reset_slot)
      links.guild_reset_slot = [&resets](int32_t, int32_t) {
        ++resets;
        return true;
      };
    own(3);
    fill_party(S::GUILD_BATTLE, 0, {31, 3});
    // A forced region placement first takes the hero off the guild war's party.
    const ns_party::party_placement placement{true, S::GUILD_BATTLE, REGION, 0, 1, 3, true, false, false, false, true};
    EXPECT_FALSE(ns_party::util_party_set().party_set_internal(placement));
    // Hero 3 was in slot 1 before the call and has to be there after the failure: a refused
    // placement leaves no half-done move behind.
    EXPECT_EQ(store().get_party_info(S::GUILD_BATTLE, 0)->get_party_hero_index(1), 3);
    // Zero calls show that the missing owner is found before the removal is tried, not after it.
    EXPECT_EQ(resets, 0);
  }
}

TEST_F(party_store, the_arena_cannot_lose_its_last_party_hero_by_reset_slot) {
  fill_party(S::PVP_BASIC, 0, {31});
  // Hero 31 is the only one in the arena set, so taking it off would empty the party and is
  // refused.
  EXPECT_EQ(store().reset_slot(S::PVP_BASIC, 31, false), ns_party::party_enum::reset_result::FAIL);
  // A scene without sets has nothing to take off, which counts as its own kind of success and not
  // as a failure.
  EXPECT_EQ(store().reset_slot(S::GUILD_BATTLE_MONSTER, 31, false), ns_party::party_enum::reset_result::SUCC_EMPTY);
  fill_party(S::GAME, 2, {31});
  // No set is passed, yet 31 is found in set 2 while set 0 is current. Outside the arena a party
  // may lose its last hero.
  EXPECT_EQ(store().reset_slot(S::GAME, 31, false), ns_party::party_enum::reset_result::SUCC);
  EXPECT_FALSE(store().is_party_include_all(S::GAME, 31));
}

TEST_F(party_store, the_enemy_store_changes_slots_and_raises_nothing) {
  int raised = 0;
  auto hook = party_mgr::instance().event_party_item_refresh.connect([&raised](int32_t, int32_t, bool) { ++raised; });
  auto& enemy = ns_party::party_info_mgr::get_info_mgr(ns_team::team_enum::ENEMY_TEAM);
  // The flags are all true here, so a write to the enemy store stays silent even when everything
  // is switched on. The single raise counted below belongs to the player's own store.
  EXPECT_TRUE(enemy.party_set(S::PVP_BASIC, 0, 0, 7, true, true, true, true));
  EXPECT_TRUE(store().party_set(S::GAME, 0, 0, 7, false, true, false, false));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(enemy.get_party_hero_index(S::PVP_BASIC, 0, 0), 7);
}

TEST_F(party_store, jokers_get_seventy_percent_rounded_half_to_even) {
  // 70% of 5 is 3.5, which goes to the even 4, and 70% of 15 is 10.5, which goes to the even 10;
  // rounding halves up would give 11. A gain of 1 gives 0.7 and still rounds to 1.
  const std::pair<int32_t, int32_t> cases[] = {{10, 7}, {1, 1}, {5, 4}, {15, 10}};
  for (const auto& [exp, joker] : cases) EXPECT_EQ(ns_party::util_exp::joker_exp(exp), joker) << exp;
  EXPECT_FALSE(party_mgr::instance().add_exp(S::GAME, 0));
  EXPECT_FALSE(party_mgr::instance().add_exp(S::GUILD_BATTLE_MONSTER, 10));
}

TEST_F(party_store, the_party_warning_asks_for_a_full_party_then_two_jokers) {
  // Seven heroes make the full party; 31 and 12, owned below, are left over as the two jokers.
  const int32_t party[] = {0, 1, 3, 6, 7, 10, 11};
  for (int32_t hero : party) own(hero);
  own(31);
  own(12);
  EXPECT_EQ(party_mgr::instance().check_warning(S::GAME, -1), W::PARTY_EMPTY);
  // Six of seven places are filled and hero 11 is still free, so the warning is about the party.
  // Jokers are not asked for until the party is full.
  fill_party(S::GAME, 0, {0, 1, 3, 6, 7, 10});
  EXPECT_EQ(party_mgr::instance().check_warning(S::GAME, -1), W::PARTY_PARTY_ENABLE);
  store().party_set(S::GAME, 0, 6, 11, false, false, false, false);
  // With one joker placed and 12 still free, the warning moves on to the jokers; placing 12 clears
  // it.
  store().joker_set(S::GAME, 0, 0, 31, false, false, false);
  EXPECT_EQ(party_mgr::instance().check_warning(S::GAME, -1), W::PARTY_JOKER_ENABLE);
  store().joker_set(S::GAME, 0, 1, 12, false, false, false);
  EXPECT_EQ(party_mgr::instance().check_warning(S::GAME, -1), W::OK);
  EXPECT_EQ(party_mgr::instance().check_warning(S::GUILD_BATTLE_MONSTER, -1), W::UNKNOWN);
}

TEST_F(party_store, set_names_and_sort_kinds) {
  EXPECT_EQ(party_mgr::str_party(S::PVP_BASIC, 2), "");
  EXPECT_EQ(party_mgr::str_party(S::GAME, -1), "");
  // Names count from one, so set index 2 shows a 3.
  EXPECT_NE(party_mgr::str_party(S::GAME, 2).find('3'), std::string::npos);
  using ns_sort::sort_enum;
  // Set indices start at 0 and sort kinds at 1: index 4 maps to SET_5, and index 5 has no kind.
  // The arena uses its own kinds, with set 1 as the defence.
  EXPECT_EQ(party_mgr::convert_sort_type_from_set(S::GAME, 4), sort_enum::SET_5);
  EXPECT_EQ(party_mgr::convert_sort_type_from_set(S::GAME, 5), sort_enum::NONE);
  EXPECT_EQ(party_mgr::convert_sort_type_from_set(S::PVP_BASIC, 1), sort_enum::SET_DEFENSE);
}

TEST_F(party_store, the_pick_up_stays_when_nobody_takes_the_drop) {
  // These calls report whether something handled the request, so they give false when nothing does
  // or the index is -1.
  EXPECT_FALSE(party_mgr::instance().dispatch_party_set(0, 31));
  EXPECT_FALSE(party_mgr::instance().dispatch_party_equip_select(-1, ns_party::party_enum::equip_type::FROM_INVEN));
  EXPECT_FALSE(party_mgr::instance().show_load(S::GAME, -1));
  EXPECT_FALSE(party_mgr::instance().check_show_party_warning(-1, -1));
}

TEST_F(party_store, rows_are_read_and_cut_rows_stop_quietly) {
  own(3);
  const auto& connect = ns_party::party_connect_mgr::instance();
  // A row is scene, set, slot and hero. The token at the starting index is not part of a row, so
  // from index 1 the party row is 2, 0, 4, 31 at positions 2 to 5.
  const lib_network::packet rows = {"0", "1", "2", "0", "4", "31", "end", "2", "0", "1", "3", "2", "0", "end"};
  int index = 1;
  EXPECT_EQ(connect.party_retrieve(&rows, index), 1);
  // The index is left on the "end" at position 6, which is where the joker read starts; it reads
  // its row from position 7.
  EXPECT_EQ(index, 6);
  // The joker row 2, 0, 1, 3 is complete and counts. The next one has just 2 and 0 before its
  // "end", so it is dropped without being counted.
  EXPECT_EQ(connect.joker_retrieve(&rows, index), 1);
  EXPECT_EQ(index, 13);  // the cut joker row stopped on its "end"
  EXPECT_EQ(store().get_party_hero_index(S::GAME, 0, 4), 31);
  EXPECT_EQ(store().get_joker_hero_index(S::GAME, 0, 1), 3);
  // A set row is scene and set: 7, 1 is complete, and the last 7 has no set after it, so one row
  // is taken and the index stops on that 7.
  const lib_network::packet sets = {"0", "1", "7", "1", "7"};
  index = 1;
  EXPECT_EQ(connect.set_retrieve(&sets, index), 1);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(store().get_current_set_index(S::PVP_BASIC), 1);
  ns_party::party_list cleared{{4, -1}};
  // The flag decides whether emptied slots are written: with true slot 4 appears with hero -1,
  // with false it is left out.
  EXPECT_EQ(connect.make_str_list(&cleared, true), "4|-1");
  EXPECT_EQ(connect.make_str_list(&cleared, false), "");
  // The text is slot|hero, here the row stored by party_retrieve above; the joker is not part of
  // it.
  EXPECT_EQ(connect.make_str_party(S::GAME), "4|31");
}

}  // namespace
