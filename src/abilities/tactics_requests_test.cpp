/*
 * Drives the tactics rule store and its request manager over a loopback server and checks both the
 * forms that went out and the rules left in the store. Each test edits through the store or asks
 * for the rules directly, drains the session so that replies are applied, and only then compares.
 * Replies scripted on the server stand in for refusals and damaged answers.
 */
#include "abilities/tactics_connect_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_request_fixture.h"
#include "engine/diagnostics.h"
#include "frame/scene_enum.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;
using scene = ns_scene::scene_enum;

class tactics_requests : public tactics_test::request_fixture {
 protected:
  tactics_info_mgr_my& my() { return tactics_info_mgr_my::instance(); }
};

TEST_F(tactics_requests, a_change_is_stored_and_sent_with_its_fields_in_order) {
  // The same edit is made twice on purpose: two equal forms are expected below, so a repeat with
  // an unchanged type still goes out.
  ASSERT_EQ(my().set_type(scene::DUNGEON_SLIME, 4, tactics_enum::HEAL, 2, type::MYSELF, true, true), 1);
  ASSERT_EQ(my().set_type(scene::DUNGEON_SLIME, 4, tactics_enum::HEAL, 2, type::MYSELF, true, true), 1);
  drain();
  const auto form = set_form(scene::DUNGEON_SLIME, 4, tactics_enum::HEAL, 2, type::MYSELF);
  EXPECT_EQ(sent("tactics_set_req"), (std::vector<tactics_test::fields>{form, form}));  // not unique
  EXPECT_TRUE(sent("tactics_get_req").empty());  // accepted: nothing to re-read
  // A scene or an order of -1 is turned down with 0.
  EXPECT_EQ(tactics_connect_mgr::instance().tactics_set(-1, 4, 0, 0, 1), 0);
  EXPECT_EQ(tactics_connect_mgr::instance().tactics_set(2, 4, 0, -1, 1), 0);
}

TEST_F(tactics_requests, a_refused_change_brings_back_the_server_rules_and_clears_the_team_wide_kinds) {
  link_.server->script("tactics_set_req", {.body = "0|0"});
  // Local values the server does not hold. They make the reset visible: after the refusal hero 9
  // reads NONE and the team-wide attack kind is back at UNIT.
  my().set_all_attack_type(map::map_enum::VS, tactics_enum::all_attack_type::ATTACK_SKY);
  my().set_type(scene::GAME, 9, tactics_enum::ATTACK, 0, type::ATTACK_LOW, false, false);
  ASSERT_EQ(my().set_type(scene::GAME, 5, tactics_enum::ATTACK, 1, type::DPS_HIGH, true, false), 1);
  drain();
  // One refused change leads to exactly one re-read.
  ASSERT_EQ(sent("tactics_get_req"), (std::vector<tactics_test::fields>{{{"uid", tactics_test::UID}, {"db_idx", "7"}}}));
  // The fixture: (GAME, hero 5) ATTACK 0 = 3 and 1 = 1, (GUILD_BATTLE, hero 5) ATTACK 0 = 13.
  EXPECT_EQ(my().get_type(scene::GAME, 5, tactics_enum::ATTACK, 0), type::DEFENSE_HIGH);
  EXPECT_EQ(my().get_type(scene::GAME, 5, tactics_enum::ATTACK, 1), type::ATTACK_HIGH);
  EXPECT_EQ(my().get_type(scene::GUILD_BATTLE, 5, tactics_enum::ATTACK, 0), type::RANGE_SHORT);
  EXPECT_EQ(my().get_type(scene::GAME, 9, tactics_enum::ATTACK, 0), type::NONE);  // reset first
  EXPECT_EQ(my().get_all_attack_type(map::map_enum::VS), tactics_enum::all_attack_type::UNIT);
}

TEST_F(tactics_requests, a_damaged_or_refused_get_answer_changes_nothing) {
  struct bad {
    const char* body;
    bool reported;
  };
  // In three cases a complete row, 2|5|0|0|3, comes before the damage or beside the refusal, so
  // the answer has to be dropped whole and not row by row.
  const bad cases[] = {
      {"0|1|2|5|0|0|3|2|5|0", true},         // cut: no "end"
      {"0|1|2|5|0|0|3|2|end", true},         // not rows of 5
      {"0|0|2|5|0|0|3|end", false},          // refused
      {"0", false},                          // too short
  };
  std::vector<std::string> lines;
  // Collects the diagnostics, which tells an answer reported as damaged from one dropped silently.
  engine::set_diagnostic_sink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
  for (const bad& c : cases) {
    lines.clear();
    // Gives each case the same start, so an earlier case cannot supply the values checked below.
    tactics_test::reset_stores();
    my().set_type(scene::GAME, 5, tactics_enum::ATTACK, 0, type::HP_HIGH, false, false);
    my().set_all_move_type(map::map_enum::VS, tactics_enum::all_move_type::SQUAD);
    link_.server->script("tactics_get_req", {.body = std::string(c.body)});
    ASSERT_EQ(tactics_connect_mgr::instance().tactics_get(), 1);
    drain();
    EXPECT_EQ(my().get_type(scene::GAME, 5, tactics_enum::ATTACK, 0), type::HP_HIGH) << c.body;
    EXPECT_EQ(my().get_all_move_type(map::map_enum::VS), tactics_enum::all_move_type::SQUAD) << c.body;
    EXPECT_EQ(lines.size(), c.reported ? 1u : 0u) << c.body;
  }
  engine::set_diagnostic_sink({});
}

}  // namespace
