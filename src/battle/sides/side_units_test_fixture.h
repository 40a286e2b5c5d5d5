/*
 * Runs each test on a fresh two-side battle set up on top of ability_test, with short cuts to both
 * sides and their util teams.
 */
#pragma once
// Tests only: the real sides of tests/support's side battle, with the
// packaged ability table loaded.
#include <gtest/gtest.h>

#include <optional>

#include "abilities/ability_test_fixture.h"
#include "support/side_battle.h"

namespace ns_team::testing_support {

using ns_unit::unit;
using ns_unit::unit_enum;
using test_support::test_unit_kind;
inline constexpr float FRAME = 1.0f / 60.0f;

class sides_test : public ability_test {
 protected:
  void SetUp() override {
    ability_test::SetUp();
    // The battle is built after the base set-up and dropped before the base tear-down, so it lives
    // wholly inside the base fixture's state.
    battle_.emplace();
    ASSERT_TRUE(battle_->is_ready());
  }
  void TearDown() override {
    battle_.reset();
    ability_test::TearDown();
  }
  static team_base& side(team_enum::team_type in_team) { return test_support::side_battle::side(in_team); }
  static team_base& mine() { return side(team_enum::MY_TEAM); }
  static team_base& enemy() { return side(team_enum::ENEMY_TEAM); }
  static util_team_base& util(team_enum::team_type in_team) { return *side(in_team).util_team(); }
  test_unit_kind* add(team_enum::team_type in_team, const test_support::unit_recipe& in_parts) {
    return battle_->add(in_team, in_parts);
  }

  // Optional so that SetUp and TearDown decide its lifetime; add needs it to be filled.
  std::optional<test_support::side_battle> battle_;
};

}  // namespace ns_team::testing_support
