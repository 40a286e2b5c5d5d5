/*
 * Drives util_hurt through its public calls and checks the damage, hit points, statistics and link
 * calls that follow. The fixture supplies one unit for each team and a ready-made hit, which the
 * tests adjust. Effects, numbers and ability calls are recorded by the base fixture, and some
 * tests put their own functions into hurt_links to count or change what happens. The formula is
 * tested directly with calc_damage; the other rules go through hurt, so the order of the gates is
 * tested with them.
 */
#include "combat/util_hurt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "abilities/battle_stat_info_mgr.h"
#include "combat/bullet_obj_data.h"
#include "combat/hit_test_fixture.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/unit_links.h"

namespace ns_unit {
namespace {

using team = ns_team::team_enum;
using dt = unit_enum::damage_type;

// Makes a fresh attacker and target for each test, so hit points and abilities do not carry over
// from one test to the next. The pointers are set in SetUp and must not be used before it.
class util_hurt_test : public hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    me_ = make_unit(team::MY_TEAM);
    foe_ = make_unit(team::ENEMY_TEAM);
  }
  // Builds a hit by me_ on foe_. Every kind but NORMAL gets the SKILL damage kind, so a tick test
  // that checks number colours must set SKILL_DPS itself.
  hurt_args hit(unit_enum::attack_type in_kind, int32_t in_attack = 100) const {
    hurt_args args;
    args.target = foe_;
    args.from = me_;
    args.attack = in_attack;
    args.attack_type = in_kind;
    args.damage_type = in_kind == unit_enum::NORMAL ? dt::NORMAL : dt::SKILL;
    args.is_main_target = true;
    return args;
  }
  bool saw_effect(int32_t in_type) const {
    return std::any_of(effects_.begin(), effects_.end(), [&](const effect_seen& e) { return e.type == in_type; });
  }
  // Repeats the effect numbers of util_hurt.cpp, whose constants are not visible here.
  static constexpr int32_t MISS = 13;
  static constexpr int32_t CRITICAL = 12;

  test_unit* me_ = nullptr;
  test_unit* foe_ = nullptr;
};

// One row of the formula test. There is no column for the damage add ratio, which the loop passes
// as 0, so the damage ratio of a row comes from its reductions alone.
struct damage_case {
  const char* name;
  int32_t attack;
  int32_t attack_type;
  float attack_add_ratio;
  float critical_ratio;
  int32_t defence;
  std::vector<std::pair<ns_ability::ability_enum::index, float>> reductions;
  attacker_facts from;
  int32_t expected;
};

// Each row traces one branch of the formula. The plain hit is 1000 - 500 * 0.2 = 900. The critical
// row raises 1000 to 1500, takes off 100 and then 30 % of 1400, giving 980. Against a defence of
// 100000 the 5 % floor decides: 10 gives 0.5, rounded to 0 and lifted to 1, while 30 gives 1.5,
// rounded to 2.
TEST_F(util_hurt_test, the_damage_formula) {
  using A = ns_ability::ability_enum;
  attacker_facts big;
  big.unit_type = unit_enum::MONSTER_BIG;
  attacker_facts sky;
  sky.pos_type = unit_enum::pos_type::SKY;
  // The limits in numbers: an add ratio of 10 is held at 5, so 100 becomes 600. Reductions of 1.2
  // are held at 0.8, so 900 becomes 180. A ratio of -2 turns 1000 into -1000 with a floor of -50,
  // which ends at 1. Doubling 2000000000 passes the 32-bit range and is held at 2147483647.
  const damage_case cases[] = {
      {"plain hit", 1000, unit_enum::NORMAL, 0.0f, 0.0f, 500, {}, {}, 900},
      {"critical 1.5 vs reduce 0.3", 1000, unit_enum::NORMAL, 0.0f, 1.5f, 500, {{A::ATTACK_HURT_DAMAGE_REDUCE, 0.3f}}, {}, 980},
      {"A 10 vs high defence", 10, unit_enum::NORMAL, 0.0f, 0.0f, 100000, {}, {}, 1},
      {"A 30 vs high defence", 30, unit_enum::NORMAL, 0.0f, 0.0f, 100000, {}, {}, 2},
      {"add ratio 10 acts as 5, defence 0 as 1", 100, unit_enum::NORMAL, 10.0f, 0.0f, 0, {}, {}, 600},
      {"reductions of 1.2 leave 20 %", 1000, unit_enum::NORMAL, 0.0f, 0.0f, 500,
       {{A::ATTACK_HURT_DAMAGE_REDUCE, 0.7f}, {A::HURT_DAMAGE_REDUCE_BOSS, 0.5f}}, big, 180},
      {"boss reduction only against bosses", 1000, unit_enum::NORMAL, 0.0f, 0.0f, 500,
       {{A::HURT_DAMAGE_REDUCE_BOSS, 0.5f}}, {}, 900},
      {"sky reduction against a sky attacker", 1000, unit_enum::NORMAL, 0.0f, 0.0f, 500,
       {{A::HURT_DAMAGE_REDUCE_SKY_UNIT, 0.5f}}, sky, 450},
      {"REFLECT ignores defence and reductions", 37, unit_enum::REFLECT, 3.0f, 1.5f, 100000,
       {{A::ATTACK_HURT_DAMAGE_REDUCE, 0.5f}}, {}, 37},
      {"skill hits gain nothing from a critical", 1000, unit_enum::SKILL, 0.0f, 1.5f, 500, {}, {}, 900},
      {"skill hits read the skill reduction", 1000, unit_enum::SKILL, 0.0f, 0.0f, 500,
       {{A::SKILL_HURT_DAMAGE_REDUCE, 0.5f}, {A::ATTACK_HURT_DAMAGE_REDUCE, 0.5f}}, {}, 450},
      {"attack add ratio below -1", 1000, unit_enum::NORMAL, -2.0f, 0.0f, 0, {}, {}, 1},
      {"a sum past the 32-bit range is held to it", 2000000000, unit_enum::NORMAL, 1.0f, 0.0f, 0, {}, {},
       2147483647},
      {"attack 0 deals nothing", 0, unit_enum::NORMAL, 0.0f, 0.0f, 0, {}, {}, 0},
  };
  for (const damage_case& c : cases) {
    // A new target for each row, because abilities given to a shared one would add up across rows.
    test_unit* target = make_unit(team::ENEMY_TEAM);
    const bool is_skill = c.attack_type == unit_enum::SKILL;
    // Sets only the defence that the row's attack kind reads, so a skill row that read the wrong
    // one would lose its expected 100 points of reduction.
    set_stat(*target, is_skill ? stat_enum::SKILL_DEFENSE : stat_enum::DEFENSE, static_cast<float>(c.defence));
    for (const auto& [index, ratio] : c.reductions) give_ability(*target, index, ratio);
    // Skips the gates of hurt, so no shield or dodge roll can disturb the numbers.
    EXPECT_EQ(util_hurt::instance().calc_damage(target, c.attack, c.attack_type, c.attack_add_ratio, 0.0f,
                                                c.critical_ratio, c.from),
              c.expected)
        << c.name;
  }
}

// Covers the two rules that depend on the current scene, which is why the test makes a scene
// manager of its own. In the cinema the attack of 5000 has no influence: the enemy loses 1, the
// player's unit loses 0 to a normal hit and 1 to a skill.
TEST_F(util_hurt_test, scene_rules_cinema_damage_and_no_flash_in_the_slime_dungeon) {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO);
  const attacker_facts none;
  EXPECT_EQ(util_hurt::instance().calc_damage(foe_, 5000, unit_enum::NORMAL, 0.0f, 0.0f, 0.0f, none), 1);
  EXPECT_EQ(util_hurt::instance().calc_damage(me_, 5000, unit_enum::NORMAL, 0.0f, 0.0f, 0.0f, none), 0);
  EXPECT_EQ(util_hurt::instance().calc_damage(me_, 5000, unit_enum::SKILL, 0.0f, 0.0f, 0.0f, none), 1);

  int flashes = 0;
  hurt_links::instance().set_twinkle = [&](unit&) { ++flashes; };
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::DUNGEON_SLIME);
  ASSERT_TRUE(util_hurt::instance().hurt(hit(unit_enum::NORMAL)));
  EXPECT_EQ(flashes, 0);
  // Leaving the dungeon brings the flash back, which proves that the scene, and not a missing
  // link, held it back before.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::NONE);
  ASSERT_TRUE(util_hurt::instance().hurt(hit(unit_enum::NORMAL)));
  EXPECT_EQ(flashes, 1);
}

// The target has 30 hit points and takes 900, so the statistics must show 30. The kill count of 1
// and the single calls of after_hurt and after_attack show that a kill does not cut the hit short.
TEST_F(util_hurt_test, an_overkill_books_what_was_left_counts_the_kill_and_still_runs_the_attackers_abilities) {
  foe_->data()->set_hp(30);
  EXPECT_TRUE(util_hurt::instance().hurt(hit(unit_enum::NORMAL, 900)));
  EXPECT_TRUE(foe_->is_dead());
  // Without a model the dead animation ends at once.
  EXPECT_TRUE(foe_->current_state_type() == static_cast<int>(unit_enum::state_type::DEAD_ANI) ||
              foe_->current_state_type() == static_cast<int>(unit_enum::state_type::DEAD));
  const auto* booked = ns_battle_stat::battle_stat_info_mgr::get_info_mgr(team::MY_TEAM)
                           .get_item(ns_battle_stat::battle_stat_enum::ATTACK_NORMAL);
  ASSERT_NE(booked, nullptr);
  ASSERT_NE(booked->get_item(me_->id()), nullptr);
  EXPECT_EQ(booked->get_item(me_->id())->value(), 30);
  EXPECT_EQ(kill_counts_, std::vector<int32_t>{1});
  EXPECT_EQ(after_attack_calls_, 1);
  EXPECT_EQ(after_hurt_calls_, 1);
}

// Compares a kill that stands with one that is undone while the unit dies. Both run after_hurt,
// but only the revived unit reaches react_to_hit, because hurt_internal tests for death again
// after the abilities.
TEST_F(util_hurt_test, a_kill_has_no_hurt_state_or_knock_back_unless_a_before_dead_ability_revives) {
  int reactions = 0;
  int pushes = 0;
  hurt_links::instance().do_after_hurt = [&](unit&, unit*) { ++reactions; };
  hurt_links::instance().knock_back = [&](unit&, unit*, float, unit_enum::attack_type) { ++pushes; };
  hurt_args kill = hit(unit_enum::NORMAL, 5000);
  kill.use_hurt_ani = true;
  ASSERT_TRUE(util_hurt::instance().hurt(kill));
  EXPECT_EQ(reactions + pushes, 0);

  // Gives the dying unit 1 hit point. The link is shared by all units, so it is reset as soon as
  // the second hit is done.
  unit_links::instance().do_before_dead = [](unit& io_unit) { io_unit.data()->set_hp(1); };
  test_unit* saved = make_unit(team::ENEMY_TEAM);
  kill.target = saved;
  ASSERT_TRUE(util_hurt::instance().hurt(kill));
  unit_links::instance().reset_to_defaults();
  EXPECT_FALSE(saved->is_dead());
  EXPECT_EQ(saved->current_state_type(), static_cast<int>(unit_enum::state_type::HURT));
  // One call and not two, because the attacker is its own main unit and is reported once.
  EXPECT_EQ(reactions, 1);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(after_hurt_calls_, 2);
}

// Every case asks for the hurt animation, and the state that was there before must win. The last
// case adds its stun in after_attack, in the middle of the hit, so it passes only while abilities
// run before the hurt state is set.
TEST_F(util_hurt_test, a_hit_never_breaks_a_stun_a_flattening_or_a_cast) {
  using st = unit_enum::state_type;
  struct hold_case {
    const char* name;
    std::function<void(test_unit&)> prepare;
    st expected;
  };
  const hold_case cases[] = {
      {"stunned", [](test_unit& u) { u.add_cooltime(cooltime_enum::BUFF_STUN, 5.0f, true, true, false, false);
                                     u.set_state(st::STUN); }, st::STUN},
      {"flattened", [](test_unit& u) { u.add_cooltime(cooltime_enum::BUFF_FLAT, 5.0f, true, true, false, false);
                                       u.set_state(st::IDLE); }, st::IDLE},
      {"casting", [](test_unit& u) { u.set_state(st::USE_SKILL); }, st::USE_SKILL},
      {"stunned by the same hit", [](test_unit&) {}, st::STUN},
  };
  for (const hold_case& c : cases) {
    test_unit* target = make_unit(team::ENEMY_TEAM);
    c.prepare(*target);
    const bool stun_on_hit = std::string(c.name) == "stunned by the same hit";
    // Replaces the link for each case and does nothing unless the case wants the stun. The hit is
    // a SKILL because a SUB or tick hit would not reach this link.
    hurt_links::instance().after_attack = [stun_on_hit](unit*, unit& io_target, int32_t, bool, int32_t, bool, int32_t, float,
                                              float, float, const ns_rect::rect_center&, int32_t) {
      if (!stun_on_hit) return;
      io_target.add_cooltime(cooltime_enum::BUFF_STUN, 5.0f, true, true, false, false);
      io_target.set_state(st::STUN);
    };
    hurt_args args = hit(unit_enum::SKILL);
    args.target = target;
    args.use_hurt_ani = true;
    ASSERT_TRUE(util_hurt::instance().hurt(args)) << c.name;
    EXPECT_EQ(target->current_state_type(), static_cast<int>(c.expected)) << c.name;
  }
  // Clears the link so that the last target is hit without a stun. It is the counter-check:
  // without it the cases above would also pass if the hurt state were never set.
  hurt_links::instance().after_attack = nullptr;
  test_unit* plain = make_unit(team::ENEMY_TEAM);
  hurt_args args = hit(unit_enum::SKILL);
  args.target = plain;
  args.use_hurt_ani = true;
  ASSERT_TRUE(util_hurt::instance().hurt(args));
  EXPECT_EQ(plain->current_state_type(), static_cast<int>(st::HURT)) << "a free unit still reacts";
}

// The cloaked unit is rejected before the dodge check, hence no miss picture. The shielded unit is
// hit twice and its shield reacts twice, so one hit does not use the shield up. Both keep their
// 1000 hit points.
TEST_F(util_hurt_test, cloaked_and_shielded_units_take_nothing) {
  foe_->add_cooltime(cooltime_enum::BUFF_CLOCKING, 5.0f, true, true, false, false);
  EXPECT_FALSE(util_hurt::instance().hurt(hit(unit_enum::NORMAL)));
  EXPECT_TRUE(effects_.empty()) << "no miss picture for a cloaked unit";

  test_unit* shielded = make_unit(team::ENEMY_TEAM);
  shielded->add_cooltime(cooltime_enum::BUFF_SHIELD, 5.0f, true, true, false, false);
  hurt_args args = hit(unit_enum::SKILL);
  args.target = shielded;
  EXPECT_FALSE(util_hurt::instance().hurt(args));
  EXPECT_FALSE(util_hurt::instance().hurt(args));
  EXPECT_EQ(shield_reactions_, 2);
  EXPECT_EQ(shielded->hp(), 1000);
  EXPECT_EQ(foe_->hp(), 1000);
  EXPECT_EQ(after_hurt_calls_ + after_attack_calls_, 0);
}

TEST_F(util_hurt_test, skill_immunity_misses_skill_hits_without_a_roll_but_a_big_monster_rolls_dodge) {
  give_ability(*foe_, ns_ability::ability_enum::SKILL_ATTACK_IMMUNITY, 1.0f);
  set_stat(*foe_, stat_enum::DODGE_PROB, 0.5f);
  // A copy of the generator, which yields the same values as the real one while both are drawn
  // equally often.
  engine::random_source predicted = engine::logic_random();
  EXPECT_FALSE(util_hurt::instance().hurt(hit(unit_enum::SKILL)));
  EXPECT_TRUE(saw_effect(MISS));
  // If the immunity had rolled, the real generator would be one value ahead. The comparison draws
  // once from each, so the two stay in step for the loop below.
  EXPECT_EQ(engine::logic_random().value(), predicted.value()) << "the immunity drew nothing";

  test_unit* big = make_unit(team::MY_TEAM, unit_enum::MONSTER_BIG);
  hurt_args args = hit(unit_enum::SKILL);
  args.from = big;
  // Six hits of 100 cannot kill a unit with 1000 hit points, so each round ends in either a dodge
  // or a loss.
  for (int i = 0; i < 6; ++i) {
    // Mirrors the dodge roll: a value at or below the probability counts as a dodge. This draw
    // must happen once per hit, or the prediction goes out of step.
    const bool dodged = predicted.value() <= 0.5f;
    const int32_t hp_before = foe_->hp();
    EXPECT_EQ(util_hurt::instance().hurt(args), !dodged) << i;
    EXPECT_EQ(foe_->hp() < hp_before, !dodged) << i;
  }
}

// With a dodge probability of 1 each roll succeeds, so a hit that lands must have skipped the
// roll. The skill hit lands because the target has no immunity, the next because its kind cannot
// be dodged, and the last because its attacker has SELF_DESTRUCT.
TEST_F(util_hurt_test, dodge_rules) {
  set_stat(*foe_, stat_enum::DODGE_PROB, 1.0f);
  EXPECT_FALSE(util_hurt::instance().hurt(hit(unit_enum::NORMAL)));
  EXPECT_TRUE(saw_effect(MISS));
  EXPECT_TRUE(util_hurt::instance().hurt(hit(unit_enum::SKILL))) << "skill hits are not dodged";
  EXPECT_TRUE(util_hurt::instance().hurt(hit(unit_enum::SKILL_UNABLE_DODGE)));
  give_ability(*me_, ns_ability::ability_enum::SELF_DESTRUCT, 1.0f);
  EXPECT_TRUE(util_hurt::instance().hurt(hit(unit_enum::NORMAL))) << "a self-destructing attacker";
}

// Follows three kinds of hit through the pictures and numbers: a critical normal hit, a critical
// DRAGONS_CLAW and two ticks.
TEST_F(util_hurt_test, pictures_and_numbers_of_a_hit) {
  hurt_args normal = hit(unit_enum::NORMAL);
  normal.critical_ratio = 1.5f;
  normal.hit_rect = ns_rect::rect_center(4.0f, 1.0f, 1.0f, 1.0f);
  ASSERT_TRUE(util_hurt::instance().hurt(normal));
  // The hit picture comes first with its short delay, then the critical picture, so the checks
  // below can go by position.
  ASSERT_EQ(effects_.size(), 2u);
  EXPECT_EQ(effects_[0].delay, 0.01f);
  EXPECT_EQ(effects_[0].center_x, 4.0f);
  EXPECT_EQ(effects_[1].type, CRITICAL);
  EXPECT_TRUE(numbers_.empty()) << "normal hits show no number";

  hurt_args claw = hit(unit_enum::SKILL);
  claw.critical_ratio = 1.5f;
  claw.skill_index = static_cast<int32_t>(ns_skill::skill_enum::index::DRAGONS_CLAW);
  // Drops the critical picture of the first hit, which saw_effect would otherwise still find.
  effects_.clear();
  ASSERT_TRUE(util_hurt::instance().hurt(claw));
  EXPECT_FALSE(saw_effect(CRITICAL));

  hurt_args poison = hit(unit_enum::SKILL_DPS);
  poison.from = nullptr;
  poison.damage_type = dt::SKILL_DPS;
  poison.dps_buff_index = ns_buff::buff_enum::POISON;
  ASSERT_TRUE(util_hurt::instance().hurt(poison));
  // Copies the poison tick and changes only the buff, so the different colour can come from
  // nothing else.
  hurt_args bleeding = poison;
  bleeding.dps_buff_index = ns_buff::buff_enum::BLEEDING;
  ASSERT_TRUE(util_hurt::instance().hurt(bleeding));
  // The claw, the poison and the bleeding each add one number, in that order; the colours are red,
  // green and grey.
  ASSERT_EQ(numbers_.size(), 3u);
  EXPECT_EQ(numbers_[0].color, (ns_frame::color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(numbers_[1].color, util_mgr::instance().convert_to_color(0x00FF00));
  EXPECT_EQ(numbers_[2].color, (ns_frame::color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(numbers_[0].value, 100);
}

// The three skipped kinds still reach after_hurt, hence 3 calls there and 0 in after_attack. The
// normal hit at the end shows that the link works and the zero was not due to a dead link.
TEST_F(util_hurt_test, after_attack_abilities_skip_sub_unable_dodge_and_ticks) {
  for (unit_enum::attack_type kind : {unit_enum::SUB, unit_enum::SKILL_UNABLE_DODGE, unit_enum::SKILL_DPS})
    ASSERT_TRUE(util_hurt::instance().hurt(hit(kind))) << kind;
  EXPECT_EQ(after_attack_calls_, 0);
  EXPECT_EQ(after_hurt_calls_, 3);
  ASSERT_TRUE(util_hurt::instance().hurt(hit(unit_enum::NORMAL)));
  EXPECT_EQ(after_attack_calls_, 1);
}

// The tick has no attacking unit, so the boss reduction can only come from the stored type: 1000
// less half leaves the target at 500 of its 1000 hit points.
TEST_F(util_hurt_test, a_tick_uses_the_stored_attacker_and_adds_no_kill) {
  give_ability(*foe_, ns_ability::ability_enum::HURT_DAMAGE_REDUCE_BOSS, 0.5f);
  hurt_args tick = hit(unit_enum::SKILL_DPS, 1000);
  tick.from = nullptr;
  tick.dps_attack_from_unit_type = unit_enum::MONSTER_BIG;
  ASSERT_TRUE(util_hurt::instance().hurt(tick));
  EXPECT_EQ(foe_->hp(), 500);
  foe_->data()->set_hp(10);
  ASSERT_TRUE(util_hurt::instance().hurt(tick));
  // The killing tick passes -1 to the kill text, as no attacker can be credited.
  EXPECT_EQ(kill_counts_, std::vector<int32_t>{-1});
}

// The record's ratio must reach the formula: 100 + 50 % = 150 leaves 850 of 1000. A null record is
// refused before the target is looked at.
TEST_F(util_hurt_test, the_bullet_form_and_units_without_parts) {
  ns_bullet::bullet_obj_data::values v;
  v.from = me_;
  v.attack = 100;
  v.attack_type = unit_enum::NORMAL;
  v.damage_add_ratio = 0.5f;
  const ns_bullet::bullet_obj_data bullet(v);
  EXPECT_FALSE(util_hurt::instance().hurt(foe_, nullptr));
  EXPECT_TRUE(util_hurt::instance().hurt(foe_, &bullet));
  EXPECT_EQ(foe_->hp(), 850);

  // A unit without a brain has nothing to take damage from, and hurt must answer false for it as
  // it does for a null target.
  engine::game_object* bare = engine::create_object("bare");
  test_unit* no_brain = bare->add_component<test_unit>();
  hurt_args args = hit(unit_enum::NORMAL);
  args.target = no_brain;
  EXPECT_FALSE(util_hurt::instance().hurt(args));
  args.target = nullptr;
  EXPECT_FALSE(util_hurt::instance().hurt(args));
  // Only the bullet that landed was counted; the refused hits ended before any ability ran.
  EXPECT_EQ(after_hurt_calls_, 1);
}

}  // namespace
}  // namespace ns_unit
