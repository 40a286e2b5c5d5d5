// The trigger points: what a landed hit starts on both sides, and what runs
// before a unit dies.
#include <gtest/gtest.h>

#include "abilities/ability_container.h"
#include "combat/ability_battle_fixture.h"
#include "combat/hurt_args.h"
#include "combat/util_ability.h"
#include "combat/util_ability_life_triggers.h"
#include "combat/util_hurt.h"
#include "support/test_battle.h"
#include "units/unit_stat.h"

namespace ns_unit {
namespace {

using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;

// Lands hits or calls the before-death and after-hurt triggers directly, then reads the outcome
// from hp, from the bullets the fixture collects in bullets_ and from counters put into the engine
// links. Each test loads its ability rows first, gives the units their entries, sets hp or stats
// and only then fires the trigger. Units start at 1000 hp, so a share of hp or damage can be read
// straight off the expected numbers. Links are shared singletons, and a test that needs one sets
// it before the trigger.
class ability_triggers_test : public ability_battle_test {
 protected:
  // Sends a main-target hit with a 1 by 1 hit rect on the target's centre through the full hurt
  // path, so both sides' triggers run. Callers assert the result, because a refused hit would
  // otherwise look like an ability that did not fire.
  bool hit(unit* in_target, unit* in_from, int32_t in_attack, unit_enum::attack_type in_type) {
    hurt_args args;
    args.target = in_target;
    args.from = in_from;
    args.attack = in_attack;
    args.attack_type = in_type;
    args.is_main_target = true;
    args.hit_rect = {in_target->center_x(), in_target->center_y(), 1.0f, 1.0f};
    return util_hurt::instance().hurt(args);
  }
};

TEST_F(ability_triggers_test, blood_sucking_heals_a_share_of_the_damage_less_the_targets_resistance) {
  load_rows({{ab::BLOOD_SUCKING_AFTER_ATK, type::ATTACK, effect::PROB}});
  struct row {
    float resistance;
    int32_t healed;
  };
  for (const row& c : {row{0.0f, 20}, row{0.5f, 10}}) {
    test_unit* biter = make_unit(team::MY_TEAM);
    test_unit* bitten = make_unit(team::ENEMY_TEAM);
    give(*biter, entry(ab::BLOOD_SUCKING_AFTER_ATK, 0.2f));
    // Half hp leaves room for the heal; at full hp a gain could not be told from none.
    biter->data()->set_hp(500);
    set_stat(*bitten, stat_enum::RESISTANCE_BLOOD_SUCKING, c.resistance);
    EXPECT_TRUE(util_ability_after_attack::instance().use_blood_sucking(biter->brain()->ability_data(), biter,
                                                                        bitten, 101));
    EXPECT_EQ(biter->hp(), 500 + c.healed) << c.resistance;
  }
}

// A 50 damage hit reflected at 0.3 costs the attacker 15, hence 985. Kinds that are not reflected
// leave it at 1000.
TEST_F(ability_triggers_test, reflection_answers_only_normal_and_bomb_hits_and_is_never_reflected_back) {
  load_rows({{ab::REFLECT, type::ATTACK, effect::PROB}});
  struct row {
    unit_enum::attack_type kind;
    int32_t attacker_hp;
  };
  for (const row& c : {row{unit_enum::NORMAL, 985}, row{unit_enum::BOMB, 985}, row{unit_enum::SKILL, 1000},
                       row{unit_enum::SUB, 1000}}) {
    test_unit* mirror = make_unit(team::MY_TEAM);
    test_unit* attacker = make_unit(team::ENEMY_TEAM);
    give(*mirror, entry(ab::REFLECT, 0.3f));
    // The attacker reflects too, so an answer to the reflected 15 would push the mirror below the
    // 950 that the first hit leaves.
    give(*attacker, entry(ab::REFLECT, 0.3f));
    ASSERT_TRUE(hit(mirror, attacker, 50, c.kind));
    EXPECT_EQ(attacker->hp(), c.attacker_hp) << c.kind;
    EXPECT_EQ(mirror->hp(), 950) << c.kind;
  }
}

TEST_F(ability_triggers_test, a_skill_hit_fires_only_the_after_skill_debuffs_and_a_splash_hit_nothing) {
  load_rows({{ab::BLOOD_SUCKING_AFTER_ATK, type::ATTACK, effect::PROB},
             {ab::SPLASH_AFTER_ATK, type::ATTACK, effect::PROB},
             {ab::STUN_AFTER_SKILL_USE, type::DEBUFF, effect::PROB}});
  int buff_records = 0;
  // Counts the requests for a debuff record and hands back an empty one, so the count shows that
  // the trigger fired without a debuff being built.
  ability_engine_links::instance().make_buff_record = [&buff_records](unit*, const ns_ability::ability_stat_data&,
                                                                      const unit_stat*, const auto*, int32_t, int32_t) {
    ++buff_records;
    return ability_engine_links::record_ptr{};
  };
  test_unit* attacker = make_unit(team::MY_TEAM);
  test_unit* target = make_unit(team::ENEMY_TEAM);
  make_unit(team::ENEMY_TEAM, unit_enum::HERO, 0.5f);  // would take a splash
  give(*attacker, entry(ab::BLOOD_SUCKING_AFTER_ATK, 0.5f));
  give(*attacker, entry(ab::SPLASH_AFTER_ATK, 1.0f, 10.0f, 4.0f));
  give(*attacker, entry(ab::STUN_AFTER_SKILL_USE, 1.0f));
  attacker->data()->set_hp(500);

  ASSERT_TRUE(hit(target, attacker, 50, unit_enum::SKILL));
  EXPECT_EQ(attacker->hp(), 500);
  EXPECT_TRUE(bullets_.empty());
  // The count runs on through the test: the skill hit raises it to 1, and the SUB hit below must
  // leave it there.
  EXPECT_EQ(buff_records, 1);

  ASSERT_TRUE(hit(target, attacker, 50, unit_enum::SUB));
  EXPECT_EQ(attacker->hp(), 500);
  EXPECT_TRUE(bullets_.empty());
  EXPECT_EQ(buff_records, 1);

  // The control case: the same entries do work on a normal hit. Blood sucking returns 50 * 0.5 =
  // 25 hp, and the splash makes a single bullet although two enemies stand there.
  ASSERT_TRUE(hit(target, attacker, 50, unit_enum::NORMAL));
  EXPECT_EQ(attacker->hp(), 525);
  EXPECT_EQ(bullets_.size(), 1u);
}

// The entry carries 0.6, yet 350 of 1000 hp starts nothing and exactly 300 does. The limit is
// therefore fixed at 0.3 and includes its edge.
TEST_F(ability_triggers_test, the_heal_self_skill_is_tried_at_thirty_percent_whatever_its_entrys_ratio) {
  load_rows({{ab::SKILL_HEAL_SELF_WHEN_HP_LOW, type::SKILL, effect::PROB}});
  int tries = 0;
  ability_engine_links::instance().make_skill_record = [&tries](unit*, const ns_ability::ability_stat_data&,
                                                                const unit_stat*, int32_t, int32_t) {
    ++tries;
    return ability_engine_links::record_ptr{};
  };
  test_unit* healer = make_unit(team::MY_TEAM);
  give(*healer, entry(ab::SKILL_HEAL_SELF_WHEN_HP_LOW, 0.6f));
  healer->data()->set_hp(350);
  // Called without an attacker: the trigger has to work from the hurt unit alone.
  util_ability_after_hurt::instance().use_ability(healer, nullptr, 1, unit_enum::NORMAL, true);
  EXPECT_EQ(tries, 0);
  healer->data()->set_hp(300);
  util_ability_after_hurt::instance().use_ability(healer, nullptr, 1, unit_enum::NORMAL, true);
  EXPECT_EQ(tries, 1);
}

TEST_F(ability_triggers_test, direct_revival_stands_the_unit_up_in_the_same_step_once) {
  load_rows({{ab::REVIVAL_DIRECT, type::TEAM, effect::PROB}});
  // dead() reaches the revival only through this link, so it must be set before the first death
  // check.
  unit_links::instance().do_before_dead = [](unit& io_unit) {
    util_ability_before_dead::instance().use_ability(&io_unit);
  };
  test_unit* phoenix = make_unit(team::MY_TEAM);
  give(*phoenix, entry(ab::REVIVAL_DIRECT, 0.5f));
  phoenix->data()->set_hp(0);
  // The death check itself runs the revival, so it already answers false, with hp at 0.5 * 1000 =
  // 500. The entry is used up, which is why the second fall to 0 is final.
  EXPECT_FALSE(phoenix->dead(false, true, true));
  EXPECT_EQ(phoenix->hp(), 500);
  EXPECT_FALSE(util_ability::instance().has_ability(phoenix, ab::REVIVAL_DIRECT));

  phoenix->data()->set_hp(0);
  EXPECT_TRUE(phoenix->dead(false, true, true));
  EXPECT_TRUE(phoenix->is_dead());
}

TEST_F(ability_triggers_test, a_standing_black_ball_puts_the_revival_on_the_sides_timer_once) {
  load_rows({{ab::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST, type::TEAM, effect::PROB}});
  test_support::test_battle battle;
  test_unit* slime = make_unit(team::MY_TEAM, unit_enum::MONSTER);
  give(*slime, entry(ab::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST, 0.4f, 3.0f));
  slime->data()->set_hp(0);
  util_ability_before_dead& before_dead = util_ability_before_dead::instance();
  // The refusal must leave the entry in place, since the same slime succeeds once the ball stands.
  EXPECT_FALSE(before_dead.use_ability(slime));  // no black ball yet

  test_support::test_battle::make_unit(
      test_support::test_battle::make_data(team::MY_TEAM, unit_enum::GAME_OBJ, 50, util_ability_before_dead::GAME_OBJ_BLACK_BALL));
  EXPECT_TRUE(before_dead.use_ability(slime));
  std::vector<float> shares;
  // The test does not know the id the revival was filed under, so it tries 0 to 7. Exactly one
  // share of 0.4 also shows that the refused call filed nothing under these ids.
  for (int32_t id = 0; id < 8; ++id)
    if (const auto record = before_dead.take_black_ball_revival(team::MY_TEAM, id)) shares.push_back(record->hp_ratio_);
  EXPECT_EQ(shares, (std::vector<float>{0.4f}));
}

TEST_F(ability_triggers_test, the_drum_hits_living_units_of_both_sides_in_range_with_a_half_knock_back) {
  load_rows({{ab::SELF_DESTRUCT_DRUM, type::ATTACK, effect::PROB}});
  test_unit* drum = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER);
  test_unit* mine = make_unit(team::MY_TEAM, unit_enum::HERO, 1.0f);
  test_unit* theirs = make_unit(team::ENEMY_TEAM, unit_enum::MONSTER, -1.0f);
  make_unit(team::MY_TEAM, unit_enum::HERO, 9.0f);  // out of range
  set_stat(*drum, stat_enum::ATTACK, 300.0f);
  give(*drum, entry(ab::SELF_DESTRUCT_DRUM, 1.0f, 10.0f, 3.0f));
  // The drum goes off at 0 hp and must not appear among its own targets.
  drum->data()->set_hp(0);

  ASSERT_TRUE(util_ability_before_dead::instance().use_self_destruct_drum(drum));
  std::vector<unit*> hit_units;
  for (const auto& seen : bullets_) {
    hit_units.push_back(seen.bullet->target());
    EXPECT_FLOAT_EQ(seen.bullet->knock_back_distance(), 0.5f);
    EXPECT_EQ(seen.bullet->attack(), 300);
  }
  // The order matters: the player's side is searched first, even though the drum belongs to the
  // enemy. One unit away on either side is in range, 9 is not.
  EXPECT_EQ(hit_units, (std::vector<unit*>{mine, theirs}));
}

}  // namespace
}  // namespace ns_unit
