/*
 * Drives the brain of one bare unit by hand and checks what its states, timers and record answer.
 * The fixture gives each test a fresh app and unit. The timer checks rest on update, which stores
 * the timer flag and then runs the current state's step; that step decides which timers to
 * advance.
 */
#include "units/brain_abstract.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_unit {
namespace {

using st = unit_enum::state_type;

// The brain of a bare unit: no view, no kinds, hp 1.
class brain_abstract_test : public ::testing::Test {
 protected:
  // app_ is a member, so it exists before this body creates the object. init_brain has to run
  // before brain(), which dereferences its pointer unchecked.
  brain_abstract_test() {
    unit_ = engine::create_object("unit")->add_component<unit>();
    unit_->init_brain();
  }
  brain_abstract<unit>& brain() { return *unit_->brain(); }
  // Which of a plain and a buff timer of 1 s the state's step moves by 0.5 s
  // (the timers start after the state's entry, which may drop some).
  std::pair<bool, bool> advanced_in(st in_state) {
    brain().change_state(static_cast<int>(in_state));
    // Clears whatever the state's entry started, so the two timers below are the ones measured: a
    // moved timer reads 0.5, an untouched one 1.
    brain().reset_cooltime();
    brain().add_cooltime(cooltime_enum::ATTACK, 1.0f, false, true, false, true);
    brain().add_cooltime(cooltime_enum::BUFF_STUN, 1.0f, true, true, false, true);
    // The flag must be true: with false the brain refuses to advance and both answers would be
    // false.
    brain().update(0.5f, true);
    return {brain().get_remain_cooltime(cooltime_enum::ATTACK) < 1.0f,
            brain().get_remain_cooltime(cooltime_enum::BUFF_STUN) < 1.0f};
  }
  engine::app app_;
  unit* unit_ = nullptr;
};

TEST_F(brain_abstract_test, registers_exactly_the_25_states) {
  for (int type = 0; type < 25; ++type) EXPECT_NE(brain().get_state(type), nullptr) << type;
  EXPECT_EQ(brain().get_state(25), nullptr);
  EXPECT_EQ(brain().get_state(-1), nullptr);
  EXPECT_EQ(brain().current_state_type(), -1);
  EXPECT_FALSE(brain().is_action_enable_state());
}

// Each pair reads plain timer, then buff timer. In STUN the step advances buffs alone, so
// BUFF_STUN drops to 0.5 while ATTACK stays at 1, giving {false, true}.
TEST_F(brain_abstract_test, each_state_first_advances_all_buff_or_no_timers) {
  const std::pair<bool, bool> all{true, true}, buff{false, true}, none{false, false};
  const struct {
    st state;
    std::pair<bool, bool> advanced;
  } cases[] = {
      {st::IDLE, none},          {st::IDLE_COOLTIME, all}, {st::READY, all},
      {st::ATTACK_MAKE, all},    {st::DEAD, none},         {st::DEAD_ANI, none},
      {st::READY_DEFENSE_MONSTER, all}, {st::USE_SKILL, all}, {st::HURT, all},
      {st::DAZZLE, buff},        {st::STUN, buff},         {st::FLAT, buff},
      {st::SKILL_TORNADO, none}, {st::SKILL_FLAT_MOVE, none}, {st::DEFENSE, all},
      {st::APPEAR, none},
  };
  for (const auto& c : cases) EXPECT_EQ(advanced_in(c.state), c.advanced) << static_cast<int>(c.state);
}

// IDLE_COOLTIME advances all timers when the flag is true, so the unchanged 1 s is due to the
// flag.
TEST_F(brain_abstract_test, a_frame_without_timer_updates_runs_the_state_but_moves_no_timer) {
  brain().add_cooltime(cooltime_enum::ATTACK, 1.0f, false, true, false, true);
  brain().change_state(static_cast<int>(st::IDLE_COOLTIME));
  EXPECT_TRUE(brain().update(0.5f, false));
  EXPECT_FLOAT_EQ(brain().get_remain_cooltime(cooltime_enum::ATTACK), 1.0f);
}

// The groups overlap: a skill state also allows action, yet SKILL_RUSH does not count as moving.
// HURT and APPEAR belong to none.
TEST_F(brain_abstract_test, state_groups) {
  const struct {
    st state;
    bool action, moving, skill;
  } cases[] = {
      {st::IDLE, true, false, false},        {st::MOVE, true, true, false},
      {st::MOVE_DEFENSE_CRYSTAL, true, true, false}, {st::ATTACK, true, false, false},
      {st::USE_SKILL, true, false, true},    {st::SKILL_RUSH, true, false, true},
      {st::HURT, false, false, false},       {st::APPEAR, false, false, false},
      {st::DEAD_ANI, false, false, false},   {st::DEFENSE, true, false, false},
  };
  for (const auto& c : cases) {
    brain().change_state(static_cast<int>(c.state));
    EXPECT_EQ(brain().is_action_enable_state(), c.action) << static_cast<int>(c.state);
    EXPECT_EQ(brain().is_moving_state(), c.moving) << static_cast<int>(c.state);
    EXPECT_EQ(brain().is_skill_ing_state(), c.skill) << static_cast<int>(c.state);
  }
}

TEST_F(brain_abstract_test, hp_changes_and_death) {
  unit_data& data = *brain().data();
  data.set_max_hp(1000);
  data.set_hp(950);
  EXPECT_TRUE(brain().add_hp(100));
  EXPECT_EQ(brain().hp(), 1000);
  EXPECT_FALSE(brain().add_hp(0));
  data.set_hp(30);
  // Damage has no floor, so 30 - 50 stays at -20. The attack timer is then refused by the death
  // check, before the speed is compared.
  EXPECT_TRUE(brain().sub_hp(50));
  EXPECT_EQ(brain().hp(), -20);
  EXPECT_TRUE(brain().is_dead());
  EXPECT_FALSE(brain().add_attack_cooltime());
  data.set_hp(10);
  EXPECT_TRUE(brain().dead(true));
  EXPECT_EQ(brain().hp(), 0);
  EXPECT_TRUE(data.is_enable_dead_list_);
}

TEST_F(brain_abstract_test, attack_and_target_reset_timers) {
  brain().data()->set_max_hp(10);
  brain().data()->set_hp(10);
  // 0.2 is the lowest speed accepted, as the check refuses values below it; the speed itself
  // becomes the duration.
  brain().stat()->set_origin_value(stat_enum::ATTACK_SPEED, 0.2f);
  EXPECT_TRUE(brain().add_attack_cooltime());
  EXPECT_FLOAT_EQ(brain().get_remain_cooltime(cooltime_enum::ATTACK), 0.2f);

  EXPECT_TRUE(brain().add_target_reset_cooltime(0.5f));
  EXPECT_FLOAT_EQ(brain().get_remain_cooltime(cooltime_enum::TARGET_RESET), 0.5f);
  // 0.05 is under 0.1, so a random duration replaces the running 0.5 s, hence the range below.
  EXPECT_TRUE(brain().add_target_reset_cooltime(0.05f));
  const float drawn = brain().get_remain_cooltime(cooltime_enum::TARGET_RESET);
  EXPECT_GE(drawn, 1.0f);
  EXPECT_LE(drawn, 3.0f);
}

// After dispose the record and timers are null, so commands refuse and a missing record counts as
// dead.
TEST_F(brain_abstract_test, disposed_brain_answers_neutrally) {
  brain().change_state(static_cast<int>(st::IDLE));
  brain().dispose();
  EXPECT_FALSE(brain().update(0.1f, true));
  EXPECT_EQ(brain().add_cooltime(cooltime_enum::ATTACK, 1.0f, false, true, false, true), -1);
  EXPECT_TRUE(brain().is_dead());
  EXPECT_FALSE(brain().set_target_id(3));
}

}  // namespace
}  // namespace ns_unit
