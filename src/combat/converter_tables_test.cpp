/*
 * Pins the behaviour of the combat tables that callers rely on: which row wins a reverse lookup,
 * what a missing key returns, and a few pairs that are easy to get wrong. The tests read the
 * shared tables and change nothing, so they may run in any order.
 */
#include "combat/converter_tables.h"

#include <gtest/gtest.h>

#include "abilities/ability_enum.h"
#include "frame/battle_enums.h"

namespace {

using A = ns_ability::ability_enum;
using B = ns_buff::buff_enum;
using C = ns_unit::cooltime_enum;
using S = ns_unit::stat_enum;

TEST(converter_tables_test, reverse_lookups_give_the_last_row) {
  const auto& buff = converter_ability_buff_mgr::instance();
  // CURSE has three ability rows, and the third one must win; reordering the rows in init() fails
  // here.
  EXPECT_EQ(buff.get_ability_index(B::CURSE), A::CURSE_AFTER_SKILL_USE);
  EXPECT_EQ(buff.get_ability_index(B::SHOCK), A::SHOCK_AFTER_ATK);
  EXPECT_EQ(buff.get_ability_index(B::DAZZLE), A::DAZZLE_AFTER_HURT);
  // The odd pair: the STUN ability gives TIME_STOP, while the STUN buff looks back to
  // STUN_AFTER_ATK.
  EXPECT_EQ(buff.get_buff_index(A::STUN), B::TIME_STOP);
  EXPECT_EQ(buff.get_ability_index(B::STUN), A::STUN_AFTER_ATK);
  // Skill 3 is SHIELD, reached from five abilities, of which the revival one is listed last.
  EXPECT_EQ(converter_ability_skill_mgr::instance().get_ability_index(3), A::INVINCIBLE_AFTER_REVIVAL);
  EXPECT_EQ(converter_ability_stat_mgr::instance().get_ability_type(S::ATTACK),
            A::ATK_ADD_USING_HERO_SHORT_RANGE_ATTACK_TYPE_TOTAL);
  EXPECT_EQ(converter_ability_stat_mgr::instance().get_ability_type(S::RESISTANCE_SLOW), A::STAT_RESISTANCE_SLOW_ADD_PVP);
}

TEST(converter_tables_test, missing_keys_give_minus_one) {
  EXPECT_EQ(converter_ability_stat_mgr::instance().get_stat_type(A::CURSE), -1);
  EXPECT_EQ(converter_ability_stat_mgr::instance().get_ability_type(S::MULTI), -1);
  EXPECT_EQ(converter_cooltime_ability_mgr::instance().get_ability_type(C::ABILITY_REVIVAL_IF_BLACK_BALL_EXIST), -1);
  EXPECT_EQ(converter_cooltime_ability_mgr::instance().get_ability_type(C::ABILITY_SKILL_FIREBALL_USING_CARD), -1);
  // Effect 4 is BOMB1, which has a damage row but no particle.
  EXPECT_EQ(converter_effect_particle_mgr::instance().get_particle_type(4), -1);
  EXPECT_EQ(converter_hero_damage_mgr::instance().get_damage_type(29), -1);
  EXPECT_EQ(converter_game_obj_damage_mgr::instance().get_damage_type(0), -1);
  // A failed result used as the next key fails again here, so a chain of lookups can be checked at
  // its end.
  EXPECT_EQ(converter_ability_buff_mgr::instance().get_buff_index(-1), -1);
}

TEST(converter_tables_test, timer_rows) {
  const auto& timers = converter_cooltime_ability_mgr::instance();
  EXPECT_EQ(timers.get_ability_type(C::BOMB_DEAD), A::BOMB_DEAD);
  EXPECT_EQ(timers.get_cooltime_type(A::STUN), C::ABILITY_TIME_STOP);
  EXPECT_EQ(timers.get_cooltime_type(A::CURSE), C::ABILITY_CURSE);
  EXPECT_EQ(converter_cooltime_buff_mgr::instance().get_cooltime_index(B::DAZZLE_ATTACK), C::BUFF_DAZZLE_ATTACK);
  EXPECT_EQ(converter_cooltime_buff_mgr::instance().get_buff_index(C::BUFF_FLAT), B::FLAT);
  // Plain numbers check the locally defined constants too, which a test by name could not do.
  EXPECT_EQ(converter_damage_effect_mgr::instance().get_effect_type(12), 15);  // KENJI_SWORD to ATTACK_SWORD
  EXPECT_EQ(converter_effect_particle_mgr::instance().get_particle_type(19), 2);
  EXPECT_EQ(converter_hero_damage_mgr::instance().get_damage_type(30), 12);
}

}  // namespace
