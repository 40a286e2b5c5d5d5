/*
 * Checks the six conversion tables through their shared instances with fixed index pairs. One test
 * runs a list of forward, reverse and missing lookups; the other turns hero indices into target
 * types and back. Neither test changes a table, so they can run in any order.
 */
#include "combat/converter_unit_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// One row of the table-driven test. The lookup is held as a function, so calls on different tables
// and in both directions fit in one array, and the name is printed when the row fails.
struct lookup_case {
  const char* name;
  std::function<int32_t()> lookup;
  int32_t expected;
};

// The reverse rows also pin the row order, since several keys can share a value. Monsters 76 and
// 73 both attack as 6, and the reverse of 6 must be 73; skills 43 and 62 share sound 7, and its
// reverse must be 62. Moving rows within a table can therefore break this test.
TEST(converter_unit_tables_test, forward_reverse_and_missing_lookups) {
  const auto& attack = converter_monster_attack_type_mgr::instance();
  const auto& monster = converter_monster_damage_mgr::instance();
  const auto& soldier = converter_soldier_damage_mgr::instance();
  const auto& effect = converter_skill_effect_mgr::instance();
  const auto& sound = converter_skill_sound_efect_mgr::instance();
  const auto& hero = converter_skill_target_type_hero_mgr::instance();
  const lookup_case cases[] = {
      {"MARTIN_BALL attacks as BOMB", [&] { return attack.get_attack_type(76); }, 6},
      {"BOMB reverse: SKELETON_BOMB", [&] { return attack.get_monster_index(6); }, 73},
      {"monster without entry", [&] { return attack.get_attack_type(0); }, -1},
      {"DEKOO damage", [&] { return monster.get_damage_type(75); }, 18},
      {"BOMB1 reverse: LANCER", [&] { return monster.get_monster_index(4); }, 56},
      {"BOMB2 reverse: MELISA_S", [&] { return monster.get_monster_index(5); }, 79},
      {"THUNDER_BLACK reverse: DEKOO", [&] { return monster.get_monster_index(18); }, 75},
      {"NORMAL_BOW reverse: MOGLE_ARCHER", [&] { return monster.get_monster_index(24); }, 5},
      {"monster damage without entry", [&] { return monster.get_damage_type(1); }, -1},
      {"DREN damage", [&] { return soldier.get_damage_type(46); }, 5},
      {"BOMB2 reverse: LAVIEN", [&] { return soldier.get_soldier_index(5); }, 42},
      {"IRONBALL effect", [&] { return effect.get_effect_type(44); }, 5},
      {"BOMB2 effect reverse: IRONBALL", [&] { return effect.get_skill_index(5); }, 44},
      {"DRAGON_FIRE sound", [&] { return sound.get_effect_type(43); }, 7},
      {"SKILL_FIREBALL reverse: FIREBALL_TYPE3", [&] { return sound.get_skill_index(7); }, 62},
      {"SKILL_THUNDER reverse: THUNDER_RED_EACH", [&] { return sound.get_skill_index(8); }, 75},
      {"skill without sound", [&] { return sound.get_effect_type(1); }, -1},
      {"HERO_UNIQUE_TOBY names TOBI", [&] { return hero.get_hero_index(83); }, 39},
      {"KENJI reverse", [&] { return hero.get_skill_target_type(30); }, 45},
      {"HERO_RACCON_TYPE names no hero", [&] { return hero.get_hero_index(22); }, -1},
      {"TEAM_MY names no hero", [&] { return hero.get_hero_index(24); }, -1},
  };
  for (const lookup_case& c : cases) EXPECT_EQ(c.lookup(), c.expected) << c.name;
}

TEST(converter_unit_tables_test, every_hero_has_exactly_one_target_type) {
  const auto& hero = converter_skill_target_type_hero_mgr::instance();
  std::set<int32_t> types;
  for (int32_t index = 0; index <= 40; ++index) {
    // The round trip must come back to its start, as 30 gives type 45 and 45 gives 30. A missing
    // type stops the test here, before -1 is used as a key.
    const int32_t type = hero.get_skill_target_type(index);
    ASSERT_NE(type, -1) << index;
    EXPECT_EQ(hero.get_hero_index(type), index);
    types.insert(type);
  }
  EXPECT_EQ(types.size(), 41u);
}

}  // namespace
