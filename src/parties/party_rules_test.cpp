/*
 * Checks the placement rules of a party set by calling party_set and joker_set directly and
 * comparing the result codes with the slot records that the calls leave in two lists, one for the
 * party grid and one for the joker row. Several tests start from full_set, where the limit of 7
 * heroes is already reached; the others build a set whose scene, contents or slot counts bring out
 * one rule. Records are compared in order, so the order of reported changes is tested too.
 */
#include "parties/party_info.h"
#include "parties/party_mgr.h"
#include "parties/party_test_support.h"

namespace {

using namespace party_test;
using ns_party::party_data;
using ns_party::party_info;
using ns_party::party_list;

// Slots 0 to 6 hold heroes 10 to 16 and slots 7 and 8 stay empty, so hero 12 stands in slot 2 and
// slot 8 is a free target.
std::unique_ptr<party_info> full_set() {
  auto set = std::make_unique<party_info>(S::GAME, 0, 9, 7, 5);
  party_list p, j;
  for (int32_t slot = 0; slot < 7; ++slot) set->party_set(slot, 10 + slot, false, false, &p, &j);
  return set;
}

std::vector<std::pair<int32_t, int32_t>> records(const party_list& in_list) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const party_data& d : in_list) out.emplace_back(d.slot_, d.hero_index_);
  return out;
}

using pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(party_rules, placements_on_a_full_set_give_their_results_and_records) {
  struct row {
    const char* name;
    bool joker_first;  // hero 30 stands in joker slot 0 first
    int32_t slot, hero;
    R result;
    pairs party, joker;
  };
  // Moving hero 12 records the slot it leaves, {2, -1}, before the one it enters, {8, 12}. Joker
  // 30 may swap with hero 11 in slot 1, as the count stays at 7, but in empty slot 8 it would be
  // an eighth hero.
  const row rows[] = {
      {"onto its own slot", false, 2, 12, R::FAIL, {}, {}},
      {"placed hero to an empty slot", false, 8, 12, R::SUCC, {{2, -1}, {8, 12}}, {}},
      {"new hero to an empty slot", false, 8, 40, R::FAIL_FULL, {}, {}},
      {"new hero replaces an occupant", false, 3, 40, R::SUCC, {{3, 40}}, {}},
      {"joker to an empty slot", true, 8, 30, R::FAIL_FULL, {}, {}},
      {"joker onto an occupant swaps", true, 1, 30, R::SUCC, {{1, 30}}, {{0, 11}}},
      {"clearing an empty slot", false, 8, -1, R::SUCC, {{8, -1}}, {}},
      {"a slot that does not exist", false, 9, 40, R::FAIL, {}, {}},
  };
  for (const row& r : rows) {
    auto owned = full_set();
    party_info& set = *owned;
    party_list p, j;
    if (r.joker_first) set.joker_set(0, 30, false, false, &p, &j);
    p.clear();
    j.clear();
    EXPECT_EQ(set.party_set(r.slot, r.hero, false, false, &p, &j), r.result) << r.name;
    EXPECT_EQ(records(p), r.party) << r.name;
    EXPECT_EQ(records(j), r.joker) << r.name;
    EXPECT_EQ(set.party_count(), 7) << r.name;
  }
  party_list p;
  EXPECT_EQ(full_set()->party_set(8, 40, false, false, &p, nullptr), R::FAIL);  // a missing list
}

TEST(party_rules, the_arena_keeps_one_party_hero) {
  party_info set(S::PVP_BASIC, 0, 9, 7, 5);
  party_list p, j;
  set.party_set(4, 31, true, false, &p, &j);
  set.joker_set(1, 5, true, false, &p, &j);
  // Hero 31 is alone in the party, so neither clearing its slot nor moving it to the empty joker
  // slot 0 may succeed while the first flag is true.
  EXPECT_EQ(set.party_set(4, -1, true, false, &p, &j), R::FAIL_MIN);
  EXPECT_EQ(set.joker_set(0, 31, true, false, &p, &j), J::FAIL_MIN);
  p.clear();
  j.clear();
  EXPECT_EQ(set.joker_set(1, 31, true, false, &p, &j), J::SUCC);  // onto a filled joker slot: a swap
  EXPECT_EQ(records(j), (pairs{{1, 31}}));
  EXPECT_EQ(records(p), (pairs{{4, 5}}));
  EXPECT_EQ(set.joker_set(1, -1, true, false, &p, &j), J::SUCC);  // clearing a joker is never FAIL_MIN
  EXPECT_EQ(set.party_set(4, -1, false, false, &p, &j), R::SUCC);  // without the rule the last one may go
}

TEST(party_rules, check_mode_answers_like_the_real_call_and_writes_nothing) {
  const std::pair<int32_t, int32_t> moves[] = {{8, 12}, {8, 40}, {3, 40}, {2, 12}, {0, -1}};
  for (const auto& [slot, hero] : moves) {
    // Two equal sets are needed because the real call changes its own, while the dry one must
    // still hold heroes 10 to 16 afterwards.
    auto dry = full_set(), real = full_set();
    party_list p, j;
    const R checked = dry->party_set(slot, hero, false, true, &p, &j);
    EXPECT_EQ(checked, real->party_set(slot, hero, false, false, &p, &j)) << slot << " " << hero;
    for (int32_t s = 0; s < 9; ++s) EXPECT_EQ(dry->get_party_hero_index(s), s < 7 ? 10 + s : -1);
  }
  party_info jokers(S::GAME, 0, 9, 7, 5);
  party_list p, j;
  for (int32_t slot = 0; slot < 5; ++slot) EXPECT_EQ(jokers.joker_set(slot, 20 + slot, false, false, &p, &j), J::SUCC);
  EXPECT_TRUE(jokers.is_joker_full());
  EXPECT_EQ(jokers.joker_count(), 5);
}

TEST(party_rules, a_tampered_slot_refuses_the_plain_write) {
  party_info set(S::GAME, 0, 9, 7, 5);
  const encrypt_obj_int five(5), six(6);
  // The two texts come from different numbers, 5 and 6, which makes the slot item count as
  // invalid.
  set.get_party_item(3)->set_stored_text(five.stored_text(), six.stored_text());
  ASSERT_TRUE(set.get_party_item(3)->is_invalid());
  party_list p, j;
  EXPECT_EQ(set.party_set(3, 7, false, false, &p, &j), R::FAIL);
  EXPECT_TRUE(p.empty());
  EXPECT_EQ(set.party_set(3, 7, false, true, &p, &j), R::SUCC);  // check mode cannot see it
}

TEST(party_rules, sets_without_slot_maps_answer_as_empty) {
  // No party or joker slots although the hero limit is 7, so even slot 0 does not exist.
  party_info set(S::GAME, 0, 0, 7, 0);
  party_list p, j;
  EXPECT_EQ(set.party_set(0, 3, false, false, &p, &j), R::FAIL);
  EXPECT_EQ(set.joker_set(0, 3, false, false, &p, &j), J::FAIL);
  EXPECT_TRUE(set.party_index_list().empty());
  EXPECT_EQ(set.get_party_hero_index(0), -1);
  EXPECT_EQ(set.max_party_count(), 0);
}

TEST(party_rules, soldier_records_refuse_empty_parts) {
  // The soldier record takes its hero index, 5, from this constructor; the three refused calls
  // must add nothing to the list.
  party_data d(2, 5);
  EXPECT_EQ(d.add_soldier(0, 1, 9), 1);
  EXPECT_EQ(d.add_soldier(-1, 1, 9), 0);
  EXPECT_EQ(d.add_soldier(0, -1, 9), 0);
  EXPECT_EQ(d.add_soldier(0, 1, -1), 0);
  ASSERT_EQ(d.soldier_list_.size(), 1u);
  EXPECT_EQ(d.soldier_list_[0].hero_index, 5);
}

}  // namespace
