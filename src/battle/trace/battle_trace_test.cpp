/*
 * Checks the trace's text and hash directly, without a running battle: the start value and line
 * breaks of the hash, the exact text of the lines, and the 60-frame rhythm with its reset. Whole
 * lines are compared, so a change of format or field order fails here.
 */
#include "battle/trace/battle_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ns_battle_trace::battle_trace;

TEST(battle_trace, the_hash_is_fnv1a_over_each_line_and_its_break) {
  battle_trace trace;
  EXPECT_EQ(trace.hash(), 0xcbf29ce484222325ull);  // the 64-bit offset basis
  ns_battle_trace::trace_hash plain;
  plain.add_line("a");
  // FNV-1a 64 of the two bytes "a\n" (the published test value of "a" is af63dc4c8601ec8c).
  EXPECT_EQ(plain.value(), 0x089bdc07b544e7b2ull);
  // Line breaks keep split lines apart.
  ns_battle_trace::trace_hash ab_c, a_bc;
  // Both hashes take in the letters a, b, c and two breaks; only the place of the first break
  // differs.
  ab_c.add_line("ab");
  ab_c.add_line("c");
  a_bc.add_line("a");
  a_bc.add_line("bc");
  EXPECT_NE(ab_c.value(), a_bc.value());
}

TEST(battle_trace, lines_carry_positions_as_float_bits_and_requests_in_field_order) {
  battle_trace trace(true);
  trace.state_entered(3);
  // Side 1, id 1001, type 3, index 7, level 5; the negative zero checks that the sign bit survives
  // as 80000000.
  trace.unit_made({1, 1001, 3, 7, 5, 1.0f, -0.0f});
  trace.unit_dead(1, 1001);
  trace.request("stage_clear3_req", {{"uid", "7"}, {"idx", "1"}});
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"state 3", "unit 1 1001 3 7 5 3f800000 80000000", "dead 1 1001",
                                                     "request stage_clear3_req uid=7 idx=1"}));
  // A last-bit difference of a position changes the hash.
  battle_trace a, b;
  a.unit_made({0, 1, 0, 0, 1, 0.1f, 0.0f});
  // nextafter gives the very next float above 0.1f, the smallest change a position can have.
  b.unit_made({0, 1, 0, 0, 1, std::nextafter(0.1f, 1.0f), 0.0f});
  EXPECT_NE(a.hash(), b.hash());
}

TEST(battle_trace, every_sixtieth_battle_frame_writes_each_unit) {
  battle_trace trace(true);
  const std::vector<ns_battle_trace::unit_sample> units{{1, 2.0f, 0.5f, 300}, {1001, 8.0f, -0.5f, 120}};
  for (int i = 1; i < 60; ++i) EXPECT_FALSE(trace.battle_frame(units));
  // After 59 silent frames this is still the hash of an empty trace.
  const uint64_t before = trace.hash();
  EXPECT_TRUE(trace.lines().empty());
  EXPECT_TRUE(trace.battle_frame(units));
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"frame 60 1 40000000 3f000000 300",
                                                     "frame 60 1001 41000000 bf000000 120"}));
  EXPECT_NE(trace.hash(), before);
  trace.reset();
  EXPECT_EQ(trace.battle_frames(), 0);
  EXPECT_EQ(trace.hash(), 0xcbf29ce484222325ull);
}

}  // namespace
