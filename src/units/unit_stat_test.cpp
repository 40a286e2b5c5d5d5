/*
 * Pins down unit_stat together with its real items: the formulas with their limits, rounding, the
 * rules for buff ids, and what survives a reset, clone or move. The tests set an origin, add buffs
 * and read the result, so the expected numbers also document the order of the arithmetic. Exact
 * float comparisons are deliberate where a limit or a single-precision result matters.
 */
#include "units/unit_stat.h"

#include <gtest/gtest.h>

namespace ns_unit {
namespace {

// A permanent id, which one stat may hold several times, unlike a timer id.
constexpr int32_t INF = ns_buff::buff_enum::ID_TYPE_INFINITY;
constexpr int32_t REVISE = ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE;
constexpr auto ETC = stat_enum::ETC;

TEST(unit_stat_test, the_three_formulas_in_single_precision) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK_SPEED, 1.0f);
  // Ratios on the interval stop at -0.9. Unlimited, -2 would make the divisor 1 - 2 = -1 and the
  // interval negative.
  stat.buff_stat(stat_enum::ATTACK_SPEED, -2.0f, 1, ETC);
  EXPECT_EQ(stat.attack_speed(), 9.999998f);  // 1 / (1 + -0.9)
  stat.restore_stat(stat_enum::ATTACK_SPEED, 1);
  // A ratio of 1 halves the interval: 1 / (1 + 1) = 0.5.
  stat.buff_stat(stat_enum::ATTACK_SPEED, 1.0f, 2, ETC);
  EXPECT_EQ(stat.attack_speed(), 0.5f);
  stat.reset();
  // Below the shortest interval allowed, so it reads as 0.2.
  stat.set_origin_value(stat_enum::ATTACK_SPEED, 0.15f);
  EXPECT_EQ(stat.attack_speed(), 0.2f);

  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  stat.buff_stat(stat_enum::ATTACK, 0.1f, 1, ETC);
  stat.buff_stat(stat_enum::ATTACK, 0.2f, 2, ETC);
  // The amount joins the origin before the ratios apply: (100 + 10) × (1 + 0.1 + 0.2) = 143. Added
  // afterwards it would give 140.
  stat.buff_stat_value(stat_enum::ATTACK, 10.0f, 3, ETC);
  EXPECT_EQ(stat.attack(), 143);

  stat.set_origin_value(stat_enum::CRITICAL_PROB, 0.5f);
  // A chance adds its ratio instead of multiplying: 0.5 + 0.5 = 1, cut to the upper limit of 0.7.
  stat.buff_stat(stat_enum::CRITICAL_PROB, 0.5f, 1, ETC);
  EXPECT_EQ(stat.critical_prob(), 0.7f);
  // Hp has a floor of 1.
  stat.set_origin_value(stat_enum::HP, 0.4f);
  EXPECT_EQ(stat.get_stat_value(stat_enum::HP), 1.0f);
  stat.set_origin_value(stat_enum::RESISTANCE_STUN, 0.5f);
  stat.buff_stat(stat_enum::RESISTANCE_STUN, -0.8f, 1, ETC);
  EXPECT_FLOAT_EQ(stat.get_stat_value(stat_enum::RESISTANCE_STUN), -0.3f);  // never clamped below 0
}

TEST(unit_stat_test, display_values_round_and_raw_reads_do_not) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 142.5f);
  // Half to even gives 142, where ordinary rounding would give 143. The raw read below keeps the
  // fraction.
  EXPECT_EQ(stat.attack(), 142);
  EXPECT_EQ(stat.get_stat_value(stat_enum::ATTACK), 142.5f);
  EXPECT_EQ(stat.get_stat_value_for_viewing(stat_enum::ATTACK), 142.0f);
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  stat.set_origin_value(stat_enum::ATTACK_SPEED, 0.8f);
  // 100 / 0.8 = 125, attack divided by the seconds between two attacks.
  EXPECT_EQ(stat.dps(), 125);
  stat.set_origin_value(stat_enum::MOVE_SPEED, 1.5f);
  EXPECT_EQ(stat.get_stat_value_for_viewing(stat_enum::MOVE_SPEED), 150.0f);
  EXPECT_EQ(stat.get_stat_value(stat_enum::NONE), 0.0f);
  EXPECT_EQ(stat.get_stat_value(stat_enum::MULTI), 0.0f);
  EXPECT_EQ(stat.get_stat(stat_enum::NONE), nullptr);
}

TEST(unit_stat_test, buff_ids_and_refusals) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.1f, 5, ETC), 1);
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.3f, 5, ETC), 0);  // same timer id
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, ETC), 1);
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, ETC), 1);  // permanent ids repeat
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.0f, 6, ETC), 0);
  EXPECT_EQ(stat.buff_stat(stat_enum::ATTACK, 0.1f, -1, ETC), 0);
  EXPECT_EQ(stat.buff_stat_value(stat_enum::ATTACK, 0.0f, 6, ETC), 0);
  EXPECT_EQ(stat.buff_stat(stat_enum::MULTI, 0.1f, 6, ETC), 0);
  // Three buffs of 0.1 were accepted, one timed and two permanent. The refused 0.3 under id 5 must
  // leave no trace.
  EXPECT_FLOAT_EQ(stat.get_buff_ratio_total(stat_enum::ATTACK), 0.3f);
  EXPECT_EQ(stat.attack(), 130);
  // Amounts live in a list of their own, which removal by id does not search.
  stat.buff_stat_value(stat_enum::ATTACK, 10.0f, 7, ETC);
  EXPECT_EQ(stat.restore_stat(stat_enum::ATTACK, 7), 0);  // only in the value list
}

TEST(unit_stat_test, a_revise_ratio_counts_only_in_the_formula) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::DEFENSE, 100.0f);
  // The formula gives 100 × 1.5 = 150 even though the total ratio stays 0.
  stat.buff_stat(stat_enum::DEFENSE, 0.5f, REVISE, ETC);
  EXPECT_EQ(stat.get_buff_ratio_total(stat_enum::DEFENSE), 0.0f);
  EXPECT_EQ(stat.get_buff_ratio_revise(stat_enum::DEFENSE), 0.5f);
  EXPECT_EQ(stat.defense(), 150);
}

TEST(unit_stat_test, restore_by_ratio_removes_the_matched_permanent_entry) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, stat_enum::TRANSCEDENCE);
  stat.buff_stat(stat_enum::ATTACK, 0.5f, INF, stat_enum::CHEMISTRTY);
  // Both entries carry the same id, so the ratio picks the second. The first stays: 100 × 1.1 =
  // 110.
  EXPECT_EQ(stat.restore_stat_using_ratio(stat_enum::ATTACK, 0.5f), 1);
  const auto& list = stat.get_stat(stat_enum::ATTACK)->buff_list();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].buff_type(), stat_enum::TRANSCEDENCE);
  EXPECT_EQ(stat.attack(), 110);
}

TEST(unit_stat_test, reset_buff_keeps_permanent_buffs_and_clone_copies_lists) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  stat.buff_stat(stat_enum::ATTACK, 0.5f, 3, ETC);
  stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, stat_enum::TRANSCEDENCE, ns_team::team_enum::MY_TEAM, 4);
  stat.buff_origin_value(stat_enum::ATTACK, 10.0f);
  unit_stat copy;
  // At this point attack is 110 × (1 + 0.5 + 0.1) = 176. The copy matches it with no separate
  // origin amount, so the added 10 is already part of its origin.
  EXPECT_EQ(copy.clone(&stat), 1);
  EXPECT_EQ(copy.attack(), stat.attack());
  EXPECT_EQ(copy.get_stat(stat_enum::ATTACK)->origin_buff_value(), 0.0f);

  // Drops the timed 0.5 and keeps the permanent 0.1 as well as the raised origin.
  stat.reset_buff(true, true);
  EXPECT_EQ(stat.attack(), 121);  // 110 × 1.1
  EXPECT_TRUE(stat.remove_buff_infinity(ns_team::team_enum::MY_TEAM, 4));
  EXPECT_EQ(stat.attack(), 110);
  EXPECT_FALSE(stat.remove_buff_infinity(ns_team::team_enum::MY_TEAM, 4));
}

// The removal skips stats it believes hold no permanent buffs: buffs that came by
// clone or after a move must still be found, and ones taken off otherwise forgotten.
TEST(unit_stat_test, permanent_buffs_are_found_after_clone_and_move_and_forgotten_once_gone) {
  const auto mine = ns_team::team_enum::MY_TEAM;
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, stat_enum::TRANSCEDENCE, mine, 4);
  unit_stat copy;
  copy.clone(&stat);
  unit_stat moved(std::move(copy));
  // Bought after the move, this buff has to be counted on top of the one that came by clone and
  // move. The two removals then bring the count to zero.
  moved.buff_stat(stat_enum::DEFENSE, 0.2f, INF, stat_enum::TRANSCEDENCE, mine, 5);
  EXPECT_TRUE(moved.remove_buff_infinity(mine, 4));
  EXPECT_TRUE(moved.remove_buff_infinity(mine, 5));
  EXPECT_FALSE(moved.remove_buff_infinity(mine, 4));

  // Taking the buff off by ratio, and the reset further down, must both leave nothing for the
  // removal to find.
  EXPECT_EQ(stat.restore_stat_using_ratio(stat_enum::ATTACK, 0.1f), 1);
  EXPECT_FALSE(stat.remove_buff_infinity(mine, 4));
  stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, stat_enum::TRANSCEDENCE, mine, 4);
  stat.reset();
  EXPECT_FALSE(stat.remove_buff_infinity(mine, 4));
  stat.buff_stat(stat_enum::ATTACK, 0.1f, INF, stat_enum::TRANSCEDENCE, mine, 4);
  // NONE with -1 stands for any maker: it removes a buff that unit 4 of MY_TEAM gave.
  EXPECT_TRUE(stat.remove_buff_infinity(ns_team::team_enum::NONE, -1));
}

// The current values live in the owner's table: after a move the items
// write into the new owner's, and the emptied one reads no stat.
TEST(unit_stat_test, values_follow_their_items_into_a_moved_stat) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK_SPEED, 1.0f);
  stat.set_origin_value(stat_enum::MOVE_SPEED, 1.5f);
  unit_stat moved(std::move(stat));
  EXPECT_EQ(moved.attack_speed(), 1.0f);
  // Reading a moved-from object is intended here; the move leaves its value table filled with
  // zeros.
  EXPECT_EQ(stat.move_speed(), 0.0f);
  // The item must write into the new owner's table, 1 / (1 + 1) = 0.5, while the old owner's stays
  // at 0.
  moved.buff_stat(stat_enum::ATTACK_SPEED, 1.0f, 1, ETC);
  EXPECT_EQ(moved.attack_speed(), 0.5f);
  EXPECT_EQ(stat.attack_speed(), 0.0f);
  unit_stat assigned;
  assigned.set_origin_value(stat_enum::MOVE_SPEED, 3.0f);
  // Replaces items that already held a value, so the 3.0 set above must be gone.
  assigned = std::move(moved);
  // Gives the emptied object new items. The writes that follow check that the two objects share
  // neither items nor tables.
  moved.init();
  moved.set_origin_value(stat_enum::MOVE_SPEED, 2.0f);
  assigned.set_origin_value(stat_enum::MOVE_SPEED, 0.5f);
  EXPECT_EQ(assigned.move_speed(), 0.5f);
  EXPECT_EQ(assigned.attack_speed(), 0.5f);
  // The item's own answer and the owner's table must agree.
  EXPECT_EQ(assigned.get_stat(stat_enum::MOVE_SPEED)->value(), 0.5f);
  EXPECT_EQ(moved.move_speed(), 2.0f);
}

TEST(unit_stat_test, origin_amounts_fold_in_by_formula_type) {
  unit_stat stat;
  stat.set_origin_value(stat_enum::ATTACK, 100.0f);
  // For attack the amount is added to the origin itself: 100 + 20 = 120.
  stat.buff_origin_value(stat_enum::ATTACK, 20.0f);
  EXPECT_EQ(stat.get_stat_origin_value(stat_enum::ATTACK), 120.0f);
  stat.set_origin_value(stat_enum::ATTACK_SPEED, 1.0f);
  stat.buff_origin_value(stat_enum::ATTACK_SPEED, 1.0f);  // a ratio for the interval
  EXPECT_EQ(stat.attack_speed(), 0.5f);
  stat.set_origin_value(stat_enum::DODGE_PROB, 0.1f);
  // For a chance the amount is added as it is: 0.1 + 0.2 = 0.3.
  stat.buff_origin_value(stat_enum::DODGE_PROB, 0.2f);
  EXPECT_FLOAT_EQ(stat.dodge_prob(), 0.3f);
}

}  // namespace
}  // namespace ns_unit
