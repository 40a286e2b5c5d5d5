// A 20 against 20 battle of melee units and archers, 120 s at 1/60 s, run
// headless: the hash of every unit's state, hp and position over all frames
// is the same in two runs and with the visual effects off, and another seed
// gives another battle.
#include <gtest/gtest.h>

#include "abilities/ability_test_fixture.h"
#include "frame/game_info_mgr.h"
#include "support/fight_battle.h"

namespace {

constexpr int FRAMES = 120 * 60;

class battle_hash : public ability_test {
 protected:
  static uint64_t run(uint64_t in_seed, bool in_use_effect, int* out_survivors = nullptr) {
    game_info_mgr::instance().use_effect_set(in_use_effect, false);
    test_support::fight_battle battle(in_seed);
    battle.add_sides(20);
    const uint64_t hash = battle.run(FRAMES);
    if (out_survivors != nullptr)
      *out_survivors = battle.alive(ns_team::team_enum::MY_TEAM) + battle.alive(ns_team::team_enum::ENEMY_TEAM);
    game_info_mgr::instance().use_effect_set(true, false);
    return hash;
  }
};

TEST_F(battle_hash, is_the_same_twice_and_with_effects_off_and_differs_with_another_seed) {
  int survivors = 0;
  const uint64_t first = run(27, true, &survivors);
  EXPECT_LT(survivors, 40) << "the sides fought";
  EXPECT_EQ(run(27, true), first);
  EXPECT_EQ(run(27, false), first);
  EXPECT_NE(run(28, true), first);
}

}  // namespace
