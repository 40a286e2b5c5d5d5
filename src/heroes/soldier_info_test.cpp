// The owned soldier record: additions, caps, exp clamp, checks, job change
// and the lock toggle.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_record_links.h"
#include "heroes/soldier_test_fixture.h"
#include "heroes/unit_level_mgr.h"

namespace {

using ns_unit::stat_enum;
using ns_unit::soldier::soldier_info;
using ns_unit::soldier::soldier_record_links;
using team = ns_team::team_enum;

// Adds to the shared fixture the clearing of the record hooks, which are global and would carry
// over into the next test.
class soldier_record : public soldier_test::fixture {
 protected:
  void TearDown() override {
    // The hooks set in a test capture its local variables by reference, and those are gone once
    // its body ends.
    soldier_record_links::instance() = {};
    fixture::TearDown();
  }
};

TEST_F(soldier_record, additions_stay_below_their_limits_and_special_kinds_have_none) {
  soldier_info soldier(0, team::MY_TEAM, kind(0));
  std::set<int32_t> attack_values;
  // Enough draws that each of the four attack values is all but certain to turn up, as the exact
  // set comparison below needs.
  for (int i = 0; i < 10000; ++i) {
    ASSERT_TRUE(soldier.refresh_stat_add());
    attack_values.insert(soldier.stat_add_attack());
    ASSERT_LT(soldier.stat_add_hp(), 150);
    ASSERT_LT(soldier.stat_add_hp_inc(), 100);
    ASSERT_LT(soldier.stat_add_defense_inc(), 5);
  }
  EXPECT_EQ(attack_values, (std::set<int32_t>{0, 1, 2, 3}));

  // A SPECIAL kind: the reroll succeeds with no additions record, and the accessor then reads 0.
  soldier_info special(1, team::MY_TEAM, kind(6));
  EXPECT_TRUE(special.refresh_stat_add());
  EXPECT_EQ(special.stat_add(), nullptr);
  EXPECT_EQ(special.stat_add_hp(), 0);
  // No table row, so the reroll itself fails.
  soldier_info unknown(2, team::MY_TEAM, kind(20));
  EXPECT_FALSE(unknown.refresh_stat_add());
}

TEST_F(soldier_record, check_clamps_additions_into_their_range) {
  soldier_info soldier(0, team::MY_TEAM, kind(0));
  // Health additions are held between -150 and 150. The value -100 lies inside, so the check must
  // report no change; negative additions are valid from the server although the draw does not make
  // them.
  for (const auto& [hp, expect] : std::vector<std::pair<int, int>>{{200, 150}, {-200, -150}, {-100, -100}}) {
    ASSERT_TRUE(soldier.load_stat_from_server(0, 0, 0, 0, 0, 0, 0, 0, hp, 0));
    EXPECT_EQ(soldier.check_exception(), hp != expect);
    EXPECT_EQ(soldier.stat_add_hp(), expect);
  }
}

TEST_F(soldier_record, cap_follows_depth_and_transcendence_and_holds_exp) {
  soldier_info soldier(0, team::MY_TEAM, kind(3));  // depth 2
  EXPECT_EQ(soldier.lv_max(), 70);
  // Raising the cap must leave this total as it is, as checked after both steps.
  soldier.set_exp(100);
  soldier.set_transcedence(1);
  EXPECT_EQ(soldier.lv_max(), 80);
  soldier.set_transcedence(2);
  EXPECT_EQ(soldier.lv_max(), 90);
  EXPECT_EQ(soldier.exp(), 100);

  soldier_info low(1, team::MY_TEAM, kind(0));  // cap 30
  low.set_exp(500);
  // Far above the cap. The total is held, while prev_exp must show the 500 set just before.
  low.set_exp(1000000000);
  // The limit is the experience at which the cap level starts, not the last point before the next
  // level.
  const int32_t cap_start = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 30);
  EXPECT_EQ(low.exp(), cap_start);
  EXPECT_EQ(low.lv(), 30);
  EXPECT_EQ(low.prev_exp(), 500);

  // The load holds 3 at 2, and the check then lowers 2 to 0 for this kind. The loaded cost of 0 is
  // ignored, so use_cost keeps its initial 0.
  low.load_from_server(0, 0, false, 3);  // a kind that cannot transcend
  EXPECT_TRUE(low.check_exception_transcedence());
  EXPECT_EQ(low.transcedence(), 0);
  EXPECT_EQ(low.use_cost(), 0);

  // A kind the table lacks keeps no cap of the kind before it.
  soldier.job_change(kind(20));
  EXPECT_EQ(soldier.lv_max(), 0);
}

// A server's transcendence level outside 0..2 is held at the nearer end with
// one diagnostics line, so the cap (base + 10 a level) never wraps.
TEST_F(soldier_record, a_transcendence_level_out_of_range_is_held_in_range_and_said_so) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  struct row {
    int32_t given;
    int32_t held;
  };
  // Covers both exact bounds, the values one step outside and the two extremes of the type; only
  // those outside may log a line.
  for (const row& r : {row{INT32_MAX, 2}, row{3, 2}, row{2, 2}, row{0, 0}, row{-1, 0}, row{INT32_MIN, 0}}) {
    SCOPED_TRACE(r.given);
    lines.clear();
    // A new record for each row, so no level is left over from the row before.
    soldier_info soldier(0, team::MY_TEAM, kind(3));  // depth 2: cap 70, can transcend
    soldier.load_from_server(0, 0, false, r.given);
    soldier.set_after_load();
    EXPECT_EQ(soldier.transcedence(), r.held);
    EXPECT_EQ(soldier.lv_max(), 70 + 10 * r.held);
    // Counted before set_transcedence below, which logs again for a level above 2.
    EXPECT_EQ(lines.size(), r.given == r.held ? 0u : 1u);
    soldier.set_transcedence(r.given);  // the transcendence answer's path; a negative level is ignored
    EXPECT_EQ(soldier.transcedence(), r.held);
    EXPECT_EQ(soldier.lv_max(), 70 + 10 * r.held);
  }
  // The sink captures lines by reference, so it is removed before that vector goes away.
  engine::set_diagnostic_sink(nullptr);
}

TEST_F(soldier_record, job_change_rerolls_and_reports_a_refused_send) {
  soldier_info soldier(4, team::MY_TEAM, kind(0));
  std::vector<std::string> calls;
  soldier_record_links& links = soldier_record_links::instance();
  links.send_job_change = [&](int32_t in_prev, int32_t in_next, const soldier_info&) {
    calls.push_back("send " + std::to_string(in_prev) + ">" + std::to_string(in_next));
    // Plays a send that fails, to reach the error hook.
    return false;
  };
  links.server_error = [&](const char* in_reason) { calls.push_back(in_reason); };
  // The soldier already has this kind, so the call must return before it reaches a hook.
  EXPECT_FALSE(soldier.job_change(kind(0)));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(soldier.job_change(kind(1)));
  EXPECT_EQ(calls, (std::vector<std::string>{"send 0>1", "soldier_job_change_ans1"}));
  // The failed send does not bring the old kind back; the new kind's cap of 50 is in force too.
  EXPECT_EQ(soldier.soldier_index(), kind(1));
  EXPECT_EQ(soldier.lv_max(), 50);
  ASSERT_NE(soldier.stat_add(), nullptr);

  links.send_lock_set = [&](int32_t in_index, bool in_lock) {
    calls.push_back("lock " + std::to_string(in_index) + (in_lock ? " on" : " off"));
    return true;
  };
  links.event_refresh_item = [&](int32_t in_index) { calls.push_back("refresh " + std::to_string(in_index)); };
  calls.clear();
  EXPECT_TRUE(soldier.toggle_lock());
  EXPECT_TRUE(soldier.is_lock());
  // The item refresh comes before the send. It happens at all because inventory index 4 is not
  // negative.
  EXPECT_EQ(calls, (std::vector<std::string>{"refresh 4", "lock 4 on"}));
}

}  // namespace
