// A battle unit living in a headless two-side battle: its states, skill
// timers, basic-state choice and towers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "abilities/ability_test_fixture.h"
#include "abilities/tactics_info_mgr.h"
#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "frame/test_content_dir.h"
#include "support/battle_field.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"
#include "units/unit_attack_abstract.h"
#include "units/unit_base_stat.h"
#include "units/unit_links.h"
#include "units/unit_list_abstract.h"
#include "units/unit_pool.h"
#include "units/unit_revival_data.h"
#include "units/unit_template_factory.h"
#include "units/unit_mgr.h"
#include "units/unit_skill_abstract.h"
#include "units/unit_view_links.h"
#include "units/util_knock_back.h"
#include "units/util_move_during_attack.h"
#include "units/util_unit.h"
#include "units/util_unit_move.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {
namespace {

using st = unit_enum::state_type;
using ns_team::team_enum;
using test_support::test_battle;
// One frame at 60 frames a second, the step of most updates here.
constexpr float FRAME = 1.0f / 60.0f;
// The one skill index for which the fixture's skill_facts link has an answer.
constexpr int32_t TEST_SKILL = 5;

// Counts its attacks; the target and the attack kind are remembered.
struct counting_attack : unit_attack_abstract {
  // Counts the call and reports success in one step, as the count is above 0 from the first call
  // on.
  bool attack_ready(unit*, bool) override { return ++attacks > 0; }
  bool attack_start(bool, int, const std::vector<engine::vec2>&) override { return true; }
  bool attack_target_add(unit*, bool) override { return true; }
  bool attack_target_reset() override { return true; }
  bool is_attack() const override { return false; }
  void reset() override {}
  int attacks = 0;
};

// A skill that does nothing and answers is_enable_use() with the value given at construction, so a
// test can have the unit's skill accepted or refused.
struct switch_skill : unit_skill_abstract {
  explicit switch_skill(bool in_enable) : enable(in_enable) {}
  bool refresh_target() override { return true; }
  bool is_enable_use() const override { return enable; }
  void reset() override {}
  void do_after_skill_ani() override {}
  int use_skill(const std::vector<unit*>*, bool, std::shared_ptr<ns_skill::skill_effect_data>, int32_t) override {
    return 0;
  }
  void dispose() override {}
  const std::vector<unit*>* target_list() const override { return nullptr; }
  int32_t target_type() const override { return -1; }
  bool enable;
};

// Sets up a running battle whose attacks, skills and skill facts come from the stubs above, so the
// tests see the unit's own logic. Much of what it fills is shared by the process, which is why
// TearDown takes it back.
class unit_life_test : public ability_test {
 protected:
  void SetUp() override {
    {
      // The content directory lives for this block alone, so the ability table has to be loaded
      // before the block ends.
      test_content_dir content;
      content.write("data/ability", chance_ability_table({ns_ability::ability_enum::SKILL_COOLTIME_RATIO_REDUCE,
                                                           ns_ability::ability_enum::SKILL_COOLTIME_CHANGE,
                                                           ns_ability::ability_enum::SKILL_FIRST_COOLTIME_RATIO_REDUCE}));
      ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    }
    game_info_mgr::instance().battle_start();
    unit_links& links = unit_links::instance();
    links.make_unit_attack = [](unit&) { return std::make_unique<counting_attack>(); };
    // skill_enabled_ is read when a skill is made, so a test that wants a refusing skill sets it
    // before making the unit.
    links.make_unit_skill = [this](unit&, bool) { return std::make_unique<switch_skill>(skill_enabled_); };
    links.skill_facts = [](int32_t in_skill) -> std::optional<unit_skill_facts> {
      if (in_skill != TEST_SKILL) return std::nullopt;
      unit_skill_facts facts;
      facts.is_active = true;
      return facts;
    };
    // Kind 0 is the ordinary one. Kind 1, with 0, is the kind that cannot move in
    // basic_state_choice.
    catalogue_.add_kind(0, 1.0f);
    catalogue_.add_kind(1, 0.0f);
    for (auto type : {unit_enum::HERO, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, &catalogue_);
  }
  void TearDown() override {
    // The catalogue is a member of the fixture and the skill link captures the fixture, so both
    // are taken out of the shared managers before it is destroyed.
    for (auto type : {unit_enum::HERO, unit_enum::MONSTER, unit_enum::GAME_OBJ})
      unit_mgr::instance().set_catalogue(type, nullptr);
    unit_links::instance().reset_to_defaults();
    game_info_mgr::instance().battle_end();
    ability_test::TearDown();
    // Loads the ability data again so that the next test does not see this fixture's chance table.
    ns_ability::local_data::instance().load_data();
  }
  // Makes a unit with a recording view and runs init_after, as the battle would. A maker of -1
  // means nobody made it. Tests that steer the view themselves call test_battle::make_unit
  // directly.
  test_support::test_unit_kind* make(team_enum::team_type in_team, unit_enum::unit_type in_type, int32_t in_id,
                                     int32_t in_index = 0, int32_t in_maker = -1, float in_x = 0.0f) {
    auto* made = test_battle::make_unit(test_battle::make_data(in_team, in_type, in_id, in_index, in_maker), in_x, 0.0f,
                                        std::make_unique<test_support::unit_view_recorder>());
    made->init_after();
    return made;
  }
  // Gives the unit a 10 s skill and restarts its life.
  static void give_skill(unit* in_unit, float in_cooltime = 10.0f) {
    // This fills in the skill and its cooldown but starts no timer; callers that need one follow
    // with reset(true) or set_state_idle_cooltime().
    unit_base_stat row;
    row.skill_index = TEST_SKILL;
    row.skill_cooltime = in_cooltime;
    in_unit->data()->set_skill_info(row);
  }
  // Puts one ability with the given ratio straight into the unit's container. Grants that shape a
  // starting cooldown must come before the reset that starts it.
  static void grant(unit* in_unit, ns_ability::ability_enum::index in_index, float in_ratio) {
    const ns_ability::ability_stat_data entry = numbers(in_index, in_ratio);
    in_unit->brain()->ability_data()->refresh_ability(&entry, false, stat_enum::HERO, team_enum::MY_TEAM, 1);
  }
  static int state(const unit* in_unit) { return in_unit->current_state_type(); }

  engine::app app_;
  test_battle battle_;
  test_support::test_catalogue catalogue_;
  bool skill_enabled_ = true;
};

// Both units enter the death animation and the end of that animation is not reported. Sixty steps
// of 1/60 s come to about one second, and the change to DEAD shows on update 61. The bound of 100
// ends the loop if the state does not change.
TEST_F(unit_life_test, dead_animation_without_its_end_reaches_dead_after_a_second_unless_revived) {
  unit* lasting = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  unit* revived = make(team_enum::MY_TEAM, unit_enum::HERO, 2);
  revived->data()->basic_state_ = st::IDLE_COOLTIME;
  for (unit* each : {lasting, revived}) ASSERT_TRUE(each->dead(false, true, false));
  int updates = 0;
  while (state(lasting) == static_cast<int>(st::DEAD_ANI) && updates < 100) {
    lasting->update_brain(FRAME, true);
    ++updates;
    // The second unit gets hp back on its tenth update, well inside the second, and so returns to
    // its basic state instead of reaching DEAD.
    if (updates == 10) revived->data()->set_hp(50);
    revived->update_brain(FRAME, true);
  }
  EXPECT_EQ(updates, 61);
  EXPECT_EQ(state(lasting), static_cast<int>(st::DEAD));
  EXPECT_FALSE(lasting->is_visible());
  EXPECT_EQ(state(revived), static_cast<int>(st::IDLE_COOLTIME));
}

// The second argument of dead() decides about the dead list: unit 1 enters it and unit 2 does not,
// while both leave the side. Taking them out waits for the frame, which is why the checks follow
// battle_.frame().
TEST_F(unit_life_test, the_side_takes_dead_units_out_after_its_pass_into_the_dead_list_and_the_pool) {
  unit* listed = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  unit* unlisted = make(team_enum::MY_TEAM, unit_enum::HERO, 2);
  make(team_enum::MY_TEAM, unit_enum::HERO, 3);
  listed->dead(true, true, false);
  unlisted->dead(true, false, false);
  battle_.frame(FRAME);
  EXPECT_EQ(battle_.my().get_unit_index_list(), std::vector<int32_t>({3}));
  EXPECT_EQ(battle_.my().dead_list_, std::vector<int32_t>({1}));
  // Popping hero kind 0 gives the very object of unit 2, so a unit left off the dead list is still
  // pooled.
  EXPECT_EQ(unit_pool::instance().pop(unit_enum::HERO, 0), unlisted);
}

// The first death leaves one monster standing and reports false; the second reports true although
// the object 1003 still stands. This covers the counting in leave_battle_life.
TEST_F(unit_life_test, the_only_enemy_monster_dying_is_the_last_monster) {
  std::vector<bool> last_flags;
  const auto heard = battle_mgr::instance().event_reward_make.connect(
      [&](float, float, bool, bool in_is_last, unit_enum::unit_type, int32_t) { last_flags.push_back(in_is_last); });
  unit* first = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  unit* second = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002);
  make(team_enum::ENEMY_TEAM, unit_enum::GAME_OBJ, 1003);  // objects do not count
  ASSERT_TRUE(first->dead(true, true, false));
  ASSERT_TRUE(second->dead(true, true, false));
  EXPECT_EQ(last_flags, (std::vector<bool>{false, true}));
}

TEST_F(unit_life_test, first_and_normal_skill_cooldowns_follow_the_abilities) {
  using ns_ability::ability_enum;
  // The two reductions add up: 10 s less 0.5 + 0.2 leaves 3 s. With 0.8 + 0.5 the sum is 1.3,
  // which would go below zero, yet one second stays.
  const struct {
    float first, reduce, expected;
  } cases[] = {{0.5f, 0.2f, 3.0f}, {0.8f, 0.5f, 1.0f}};
  int32_t id = 1;
  for (const auto& c : cases) {
    unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, id++);
    give_skill(hero);
    grant(hero, ability_enum::SKILL_FIRST_COOLTIME_RATIO_REDUCE, c.first);
    grant(hero, ability_enum::SKILL_COOLTIME_RATIO_REDUCE, c.reduce);
    // The reset starts the first cooldown, so it comes after the skill and both grants.
    ASSERT_TRUE(hero->reset(true));
    EXPECT_FLOAT_EQ(hero->get_remain_cooltime(cooltime_enum::SKILL), c.expected) << c.first << " + " << c.reduce;
  }
  unit* reduced = make(team_enum::MY_TEAM, unit_enum::HERO, id);
  give_skill(reduced);
  grant(reduced, ability_enum::SKILL_COOLTIME_RATIO_REDUCE, 0.7f);
  // A reduction of 0.7 would leave 3 s of the 10; the limit of a half gives 5.
  EXPECT_FLOAT_EQ(reduced->skill_cooltime(), 5.0f);  // the reduction stops at a half
}

TEST_F(unit_life_test, a_refused_skill_retries_in_a_second_on_my_side_and_after_a_full_cooldown_for_the_enemy) {
  // Must come before the units are made, as their skills take the value when they are created.
  skill_enabled_ = false;
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  unit* theirs = make(team_enum::ENEMY_TEAM, unit_enum::HERO, 1001);
  for (unit* each : {mine, theirs}) {
    give_skill(each);
    each->set_state_idle_cooltime();
    // Removing the timer makes the skill due, so the refusal comes from the skill itself and not
    // from a cooldown still running.
    each->remove_cooltime(cooltime_enum::SKILL);
    EXPECT_FALSE(each->check_use_skill(true));
  }
  // After the refusal my unit is set to try again in 1 s, while the enemy waits its whole 10 s.
  EXPECT_FLOAT_EQ(mine->get_remain_cooltime(cooltime_enum::SKILL), 1.0f);
  EXPECT_FLOAT_EQ(theirs->get_remain_cooltime(cooltime_enum::SKILL), 10.0f);
}

TEST_F(unit_life_test, a_skill_without_animation_is_used_at_once_and_the_cooldown_follows_the_use) {
  int uses = 0;
  // Stands in for the real skill use: marks the skill as used, counts the call and reports
  // success.
  unit_links::instance().use_skill = [&uses](unit& io_unit) {
    io_unit.set_did_use_skill(true);
    return ++uses > 0;
  };
  // The view is told of the idle animation alone, so the skill has no animation to wait for.
  auto* hero = test_battle::make_unit(test_battle::make_data(team_enum::MY_TEAM, unit_enum::HERO, 1), 0.0f, 0.0f,
                                      std::make_unique<test_support::unit_view_recorder>(
                                          std::set<std::string>{"idle"}));
  hero->init_after();
  give_skill(hero);
  hero->data()->basic_state_ = st::IDLE_COOLTIME;
  hero->set_state_idle_cooltime();
  hero->remove_cooltime(cooltime_enum::SKILL);
  // The use, the return to the basic state and the new 10 s cooldown all happen inside this call.
  // No forced-end timer may remain, since there was no animation to end.
  ASSERT_TRUE(hero->check_use_skill(true));
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(state(hero), static_cast<int>(st::IDLE_COOLTIME));  // back within the same call
  EXPECT_FLOAT_EQ(hero->get_remain_cooltime(cooltime_enum::SKILL), 10.0f);
  EXPECT_FALSE(hero->is_exist_cooltime(cooltime_enum::SKILL_ANI_END_FORCE));
}

// Entering the stun drops the attack timer while the stun timer keeps running: 0.5 s less an
// update of 0.25 s leaves 0.25. Leaving the stun starts the attack timer at its full 1 s and
// brings back the skill check.
TEST_F(unit_life_test, stun_freezes_the_attack_and_leaving_it_restarts_a_ready_attack_timer) {
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  hero->data()->basic_state_ = st::IDLE_COOLTIME;
  hero->add_cooltime(cooltime_enum::BUFF_STUN, 0.5f, true, true, false, true);
  ASSERT_TRUE(hero->set_state_stun());
  EXPECT_FALSE(hero->is_exist_cooltime(cooltime_enum::ATTACK));
  hero->update_brain(0.25f, true);
  EXPECT_FLOAT_EQ(hero->get_remain_cooltime(cooltime_enum::BUFF_STUN), 0.25f);
  hero->set_basic_state();
  EXPECT_FLOAT_EQ(hero->get_remain_cooltime(cooltime_enum::ATTACK), 1.0f);
  EXPECT_TRUE(hero->is_exist_cooltime(cooltime_enum::CHECK_USE_SKILL));
}

TEST_F(unit_life_test, attack_hits_a_reachable_target_and_a_lost_target_waits_for_the_animation) {
  // The unit owns the view; the raw pointer is kept to switch the attack animation on and off
  // below.
  auto* view = new test_support::unit_view_recorder();
  auto* hero = test_battle::make_unit(test_battle::make_data(team_enum::MY_TEAM, unit_enum::HERO, 1), 0.0f, 0.0f,
                                      std::unique_ptr<unit_view>(view));
  hero->init_after();
  hero->data()->basic_state_ = st::IDLE_COOLTIME;
  unit* target = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 0, -1, 0.5f);
  // Both bodies are 1 wide and stand 0.5 apart, so they overlap and the target is in reach.
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  for (unit* each : {static_cast<unit*>(hero), target}) each->data()->set_rect(&body);
  hero->set_dir(unit_enum::dir::RIGHT, true);
  // The cast holds because the fixture's link makes a counting_attack for each unit.
  auto* attacks = static_cast<counting_attack*>(hero->unit_attack());
  hero->set_attack_target(target);
  ASSERT_TRUE(hero->set_state_attack());
  // Forcing skips the wait for the attack timer once: the next update attacks and clears the flag.
  hero->set_attack_force(true);
  hero->update_brain(FRAME, true);
  EXPECT_EQ(attacks->attacks, 1);  // forced: at once, with the timer running
  EXPECT_FALSE(hero->is_attack_force());

  // With the target dead, the unit stays in ATTACK as long as the view reports the animation
  // running. The first update after its end returns it to the basic state and clears the target
  // id.
  target->dead(true, false, false);
  view->attack_ani_ing = true;
  hero->update_brain(FRAME, true);
  EXPECT_EQ(state(hero), static_cast<int>(st::ATTACK));
  view->attack_ani_ing = false;
  hero->update_brain(FRAME, true);
  EXPECT_EQ(state(hero), static_cast<int>(st::IDLE_COOLTIME));
  EXPECT_EQ(hero->target_id(), -1);
}

TEST_F(unit_life_test, the_target_is_looked_up_by_id_among_the_opponents_then_on_the_own_side) {
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  unit* mate = make(team_enum::MY_TEAM, unit_enum::HERO, 2);
  unit* foe = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  // No target, an opponent, a teammate, the unit itself, and an id nobody holds. The same unit
  // asks each time, so an answer kept for one id must not serve the next.
  const struct {
    int32_t id;
    unit* found;
  } cases[] = {{-1, nullptr}, {1001, foe}, {2, mate}, {1, hero}, {999, nullptr}};
  for (const auto& c : cases) {
    hero->data()->set_target_id(c.id);
    EXPECT_EQ(hero->target_unit(), c.found) << c.id;
  }
  // Outside a battle scene neither side answers.
  hero->data()->set_target_id(1001);
  // The target id stays 1001 across both scene changes, so the difference comes from the sides: on
  // the map there are none, and back in the game the foe is found again.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::MAP);
  EXPECT_EQ(hero->target_unit(), nullptr);
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
  EXPECT_EQ(hero->target_unit(), foe);
}

TEST_F(unit_life_test, the_attack_range_reaches_by_the_range_offset_on_the_facing_side_only) {
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  unit* foe = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  for (unit* each : {hero, foe}) each->data()->set_rect(&body);
  using dir = unit_enum::dir;
  // The gap is between the facing edges; a negative gap overlaps.
  const struct {
    dir facing;
    bool is_foe_ahead;
    float gap, reach;
    bool in_range;
  } cases[] = {{dir::RIGHT, true, 0.5f, 1.0f, true},   {dir::RIGHT, true, 1.0f, 1.0f, false},
               {dir::RIGHT, false, 0.5f, 1.0f, false}, {dir::LEFT, true, 0.5f, 1.0f, true},
               {dir::LEFT, true, 1.5f, 1.0f, false},   {dir::RIGHT, true, -0.5f, 0.0f, true},
               {dir::RIGHT, true, 0.0f, 0.0f, false}};
  for (const auto& c : cases) {
    hero->set_dir(c.facing, true);
    hero->data()->set_range_offset_add(c.reach);
    // 1 places the foe to the right and -1 to the left. Facing left with the foe ahead gives -1,
    // and facing right with the foe behind gives -1 too.
    const float side = (c.facing == dir::RIGHT) == c.is_foe_ahead ? 1.0f : -1.0f;
    // Centre to centre is both half widths plus the gap: 0.5 + 0.5 + 0.5 puts the foe 1.5 away,
    // and a gap of -0.5 makes the bodies overlap by half a unit.
    foe->set_x(hero->x() + side * (hero->width_half() + c.gap + foe->width_half()));
    EXPECT_EQ(hero->is_in_attack_range(*foe), c.in_range) << c.gap << " reach " << c.reach;
  }
}

TEST_F(unit_life_test, basic_state_choice) {
  using all = ns_tactics::tactics_enum::all_move_type;
  auto& tactics = ns_tactics::tactics_info_mgr_my::instance();
  // Gives both sides the same battle type, has the manager choose afresh and returns the basic
  // state it chose.
  const auto choose = [&](unit* in_unit, int in_battle_type, bool in_line) {
    battle_.my().battle_type_ = battle_.enemy().battle_type_ = in_battle_type;
    EXPECT_TRUE(unit_mgr::instance().reset_basic_state(in_unit, true, in_line));
    return in_unit->basic_state();
  };
  tactics.set_current_battle_type(1);
  tactics.set_all_move_type(1, all::FORMATION);
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  EXPECT_EQ(choose(hero, 1, false), st::MOVE_FORMATION);
  EXPECT_EQ(choose(hero, 1, true), st::READY_DEFENSE);
  // The choice changes the basic state alone; the unit is still in its APPEAR state.
  EXPECT_EQ(state(hero), static_cast<int>(st::APPEAR));

  // Kind 2 becomes the catalogue's drooby kind. Both makers below are in MOVE, so the kind of the
  // maker is what sets their summons apart.
  catalogue_.drooby_index_ = 2;
  catalogue_.add_kind(2, 1.0f);
  unit* mover = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  unit* drooby = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002, 2);
  mover->data()->basic_state_ = st::MOVE;
  drooby->data()->basic_state_ = st::MOVE;
  // A monster made by the ordinary monster takes up MOVE like its maker, while one made by the
  // drooby gets READY_DEFENSE_MONSTER instead.
  EXPECT_EQ(choose(make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1003, 0, 1001), 1, false), st::MOVE);
  EXPECT_EQ(choose(make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1004, 0, 1002), 1, false),
            st::READY_DEFENSE_MONSTER);

  // Kind 1 of the catalogue, added with 0 in SetUp.
  unit* still = make(team_enum::MY_TEAM, unit_enum::HERO, 2, 1);
  EXPECT_EQ(choose(still, 0, false), st::READY);  // cannot move, can attack

  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::STORY_CINEMA_INTRO);
  EXPECT_EQ(choose(hero, 0, false), st::READY);
  // The tactics object is shared by the process, so the formation order must not stay behind for
  // later tests.
  tactics.set_all_move_type(1, all::UNIT);
}

// Each unit's state, hp, x and y folded frame by frame over 600 frames.
uint64_t battle_hash(test_battle& io_battle, const std::vector<unit*>& in_units) {
  // Two runs agree in this value when their units went through the same states, hp and places in
  // the same frames. At 60 frames a second it covers ten seconds of battle.
  uint64_t hash = 1469598103934665603ull;
  // Mixing in and then multiplying makes the order count, so the same values arriving in another
  // order lead to another hash. The unsigned product wraps, which is well defined.
  const auto fold = [&hash](uint64_t in_value) { hash = (hash ^ in_value) * 1099511628211ull; };
  for (int frame = 0; frame < 600; ++frame) {
    io_battle.frame(FRAME);
    for (const unit* each : in_units) {
      fold(static_cast<uint64_t>(each->current_state_type() + 1));
      fold(static_cast<uint64_t>(each->hp()));
      // Positions are folded in thousandths, so 1.25 becomes 1250 and a smaller difference than
      // that can go unseen.
      fold(static_cast<uint64_t>(std::lround(each->x() * 1000.0f)));
      fold(static_cast<uint64_t>(std::lround(each->y() * 1000.0f)));
    }
  }
  return hash;
}

TEST_F(unit_life_test, a_battle_replays_alike_from_the_same_seed_and_differently_from_another) {
  int32_t next_id = 1;
  std::vector<unit*> units;
  // Plays one battle from a clean field and returns its hash. Ids go on rising from run to run, so
  // equal hashes also show that the outcome does not hang on the ids.
  const auto run = [&](uint64_t in_seed) {
    for (unit* each : units) each->dead(true, false, false);
    battle_.frame(FRAME);  // the last run's units leave
    units.clear();
    // Seeding comes after the old units have left and before the new ones are made, so whatever
    // leaving draws cannot shift the new run's numbers.
    app_.logic_random().seed(in_seed);
    // Four monsters on alternating sides stand one unit apart at x 0 to 3, each with a 3 s skill,
    // so skills come up several times in the ten seconds.
    for (int i = 0; i < 4; ++i) {
      const auto team = i % 2 == 0 ? team_enum::MY_TEAM : team_enum::ENEMY_TEAM;
      unit* monster = make(team, unit_enum::MONSTER, next_id++, 0, -1, static_cast<float>(i));
      give_skill(monster, 3.0f);
      monster->reset(true);
      monster->data()->basic_state_ = st::IDLE_COOLTIME;
      monster->set_state_idle_cooltime();
      units.push_back(monster);
    }
    return battle_hash(battle_, units);
  };
  // Seed 7 has to give the same hash twice. Seed 8 has to differ, which shows that random numbers
  // do reach the battle.
  const uint64_t first = run(7);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(unit_life_test, a_ground_unit_steps_away_from_a_teammate_above_it_within_the_ground) {
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  // From 0.5 a step of 0.1 down to 0.4 is taken. From -1.95 it would end at -2.05, below the
  // ground, so it is refused and y stays as it was.
  const struct {
    float y;
    bool steps;
  } cases[] = {{0.5f, true}, {-1.95f, false}};
  int32_t id = 1;
  for (const auto& c : cases) {
    unit* mover = make(team_enum::MY_TEAM, unit_enum::HERO, id++);
    unit* mate = make(team_enum::MY_TEAM, unit_enum::HERO, id++);
    for (unit* each : {mover, mate}) each->data()->set_rect(&body);
    mover->set_y(c.y);
    // The teammate stands 0.2 higher, so the way to spread is downwards.
    mate->set_y(c.y + 0.2f);
    util_move_during_attack spreader;
    // In both cases the teammate is found; what differs is whether the step itself is allowed.
    EXPECT_EQ(spreader.find_dest_for_move_when_overlap_same_team(mover), mate);
    EXPECT_EQ(spreader.move_y_when_overlap_same_team(mover, mate, 0.1f, nullptr), c.steps) << c.y;
    EXPECT_FLOAT_EQ(mover->y(), c.steps ? c.y - 0.1f : c.y);
    mate->set_y(10.0f);  // out of the way of the next case
  }
}

// On a gridded field a step long enough to leave the cells around its start
// still meets a teammate in the cell it reaches.
TEST_F(unit_life_test, a_long_step_is_stopped_by_a_teammate_in_the_cell_it_reaches) {
  test_support::make_battle_field();
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  int32_t id = 1;
  // Run once with a free way and once with a blocker, so the refusal can be put down to the
  // blocker alone.
  for (const bool blocked : {false, true}) {
    unit* mover = make(team_enum::MY_TEAM, unit_enum::HERO, id++, 0, -1, 5.5f);
    unit* mate = make(team_enum::MY_TEAM, unit_enum::HERO, id++, 0, -1, 5.5f);
    unit* blocker = make(team_enum::MY_TEAM, unit_enum::HERO, id++, 0, -1, 5.5f);
    for (unit* each : {mover, mate, blocker}) {
      each->data()->set_rect(&body);
      each->data()->set_attack_rect(&body);
    }
    mover->set_y(0.5f);     // row 2 of the field
    mate->set_y(0.7f);      // the teammate it spreads from, in its cell
    // The step of 1.6 ends at -1.1. A blocker at -1.3 overlaps that place, while one at -2.9 is
    // 1.8 lower and clear of a body 1 high.
    blocker->set_y(blocked ? -1.3f : -2.9f);  // row 4, or row 5 well below the step
    util_move_during_attack spreader;
    ASSERT_EQ(spreader.find_dest_for_move_when_overlap_same_team(mover), mate);
    EXPECT_EQ(spreader.move_y_when_overlap_same_team(mover, mate, 1.6f, nullptr), !blocked);
    // A blocked step is given up whole: the unit stays at 0.5 and is not moved part of the way.
    EXPECT_FLOAT_EQ(mover->y(), blocked ? 0.5f : 0.5f - 1.6f);
    for (unit* each : {mover, mate, blocker}) each->set_y(10.0f);  // out of the way of the next case
  }
  // The grid is shared by the process; without this the next test would run on the gridded field.
  logic::world_rect_mgr::instance().reset_to_defaults();
}

// Backing off a target, the vertical spreading step and the knock-back's
// position reset each move the unit into the next cell; its cell follows.
TEST_F(unit_life_test, every_move_of_a_unit_refreshes_its_grid_cell) {
  test_support::make_battle_field();
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  const auto& grid = logic::world_rect_mgr::instance();
  int32_t id = 1;
  // Makes a unit with a body and attack rectangle, and records its cell once it stands in place,
  // so that the index read before a move is a true starting point.
  const auto placed = [&](float in_x, float in_y) {
    unit* each = make(team_enum::MY_TEAM, unit_enum::HERO, id++, 0, -1, in_x);
    each->data()->set_rect(&body);
    each->data()->set_attack_rect(&body);
    each->set_y(in_y);
    unit_mgr::instance().refresh_pos_rect(each);
    return each;
  };
  // First makes sure the move did cross into another cell, as otherwise a stale index would pass
  // unnoticed; then compares the stored index with the cell of the unit's present position.
  const auto expect_cell_follows = [&](const unit& in_unit, int32_t in_before, const char* in_move) {
    EXPECT_NE(grid.get_index(in_unit.x(), in_unit.y()), in_before) << in_move << ": the test moves across a cell";
    EXPECT_EQ(in_unit.data()->pos_rect_index(), grid.get_index(in_unit.x(), in_unit.y())) << in_move;
  };

  // At 5.05 and facing a target at 5.5, the unit backs off to the left, and 0.1 is enough to take
  // it past x 5 into the next cell.
  unit* backer = placed(5.05f, 0.5f);
  backer->set_dir(unit_enum::dir::RIGHT, false);
  unit* target = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 0, -1, 5.5f);
  target->data()->set_rect(&body);
  int32_t before = backer->data()->pos_rect_index();
  ASSERT_TRUE(util_move_during_attack().move_when_overlap_target(backer, target, 0.1f));
  expect_cell_follows(*backer, before, "backing off");
  // Lifts the first unit out of the way of the moves that follow.
  backer->set_y(10.0f);

  // From y 0.05 a step of 0.1 down ends at -0.05, across the cell border at 0. The teammate above
  // it is what it spreads from.
  unit* spreader = placed(12.5f, 0.05f);
  unit* mate = placed(12.5f, 0.25f);
  before = spreader->data()->pos_rect_index();
  util_move_during_attack steps;
  ASSERT_TRUE(steps.move_y_when_overlap_same_team(spreader, mate, 0.1f, nullptr));
  expect_cell_follows(*spreader, before, "spreading");

  auto* view = new test_support::unit_view_recorder();
  unit* pushed = test_battle::make_unit(test_battle::make_data(team_enum::MY_TEAM, unit_enum::HERO, id++), 20.5f,
                                        0.5f, std::unique_ptr<unit_view>(view));
  unit_mgr::instance().refresh_pos_rect(pushed);
  before = pushed->data()->pos_rect_index();
  // The view reports that the model was pushed one unit left. Resetting the model's position hands
  // that shift to the unit, which goes from x 20.5 to 19.5.
  view->moved = {-1.0f, 0.0f};
  pushed->onModelObjPosReset();
  expect_cell_follows(*pushed, before, "knock-back");
  logic::world_rect_mgr::instance().reset_to_defaults();
}

TEST_F(unit_life_test, knock_back_pushes_by_side_or_position_less_the_resistance) {
  auto* view = new test_support::unit_view_recorder();
  auto* hero = test_battle::make_unit(test_battle::make_data(team_enum::MY_TEAM, unit_enum::HERO, 1), 0.0f, 0.0f,
                                      std::unique_ptr<unit_view>(view));
  // A resistance of 0.5 halves the push, so a strength of 2 moves the unit by 1. With no attacker
  // given, the side decides the direction.
  hero->stat()->set_origin_value(stat_enum::RESISTANCE_KNOCK_BACK, 0.5f);
  ASSERT_TRUE(util_knock_back::instance().knock_back(hero, nullptr, 2.0f, unit_enum::SKILL));
  ASSERT_EQ(view->pushes.size(), 1u);
  EXPECT_FLOAT_EQ(view->pushes[0].first, -1.0f);  // my side goes left
  // 0.1 + 0.4 * 0.9 / 1.9 is about 0.289, so this value grows with the distance of the push from a
  // base of 0.1.
  EXPECT_NEAR(view->pushes[0].second, 0.1f + 0.4f * 0.9f / 1.9f, 1e-6f);

  // Tells the recorder that the first push is over before a second one is tried.
  view->knock_back_ing = false;
  hero->stat()->set_origin_value(stat_enum::RESISTANCE_KNOCK_BACK, 0.0f);
  unit* attacker = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 0, -1, 1.0f);
  ASSERT_TRUE(util_knock_back::instance().knock_back(hero, attacker, 0.0f, unit_enum::NORMAL));
  // A strength of 0 still gives a small push of 0.03 with the shortest value, 0.1. The attacker
  // stands at x 1, so the unit goes left.
  EXPECT_FLOAT_EQ(view->pushes[1].first, -0.03f);  // away from the attacker
  EXPECT_FLOAT_EQ(view->pushes[1].second, 0.1f);

  // Full resistance leaves nothing of the push, and the call reports false.
  hero->stat()->set_origin_value(stat_enum::RESISTANCE_KNOCK_BACK, 1.0f);
  EXPECT_FALSE(util_knock_back::instance().knock_back(hero, attacker, 2.0f, unit_enum::SKILL));
}

// The enemy's monster list, made through its template factory.
class test_monster_list : public unit_list_abstract {
 public:
  // Ids count up from 5000, so the first unit of the list is 5001.
  test_monster_list() : unit_list_abstract(team_enum::ENEMY_TEAM, 5000, unit_enum::MONSTER) {
    factory_ = std::make_unique<unit_template_factory>("test monster factory", unit_enum::MONSTER);
  }
};

TEST_F(unit_life_test, lists_make_from_the_template_and_revive_with_the_old_id_while_it_is_free) {
  test_support::direct_template_loader loader;
  test_support::register_test_kind_template("monster");
  // Emptied first so that the unit below has to come from the template; a pooled one would leave
  // the load count at 0.
  unit_pool::instance().dispose();
  test_monster_list list;
  const unit_make_data first = test_battle::make_data(team_enum::ENEMY_TEAM, unit_enum::MONSTER, list.next_item_id());
  unit* made = list.make_item(&first, true, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(loader.loads, 1);
  EXPECT_EQ(made->id(), 5001);
  EXPECT_EQ(made->get_game_obj()->name(), "e_test_5001");
  EXPECT_FLOAT_EQ(made->height(), 1.0f);  // the template's rectangles were read
  EXPECT_EQ(battle_.enemy().get_unit(5001), made);

  made->dead(true, true, false);
  battle_.frame(FRAME);  // taken out into the pool
  // Revived with next to no hp, the unit still gets 1, as it may not come back dead.
  unit_revival_data record(made, 0.001f);  // rounds to 0 hp
  record.pos_ = {2.0f, -0.5f};
  // This takes the new id 5002, but the record's old id 5001 is free again and wins.
  const unit_make_data again = test_battle::make_data(team_enum::ENEMY_TEAM, unit_enum::MONSTER, list.next_item_id());
  ASSERT_TRUE(list.revival_internal(&again, &record));
  unit* revived = battle_.enemy().get_unit(5001);
  ASSERT_EQ(revived, made);  // the pooled object, no second load
  EXPECT_EQ(loader.loads, 1);
  EXPECT_EQ(revived->hp(), 1);
  EXPECT_FLOAT_EQ(revived->x(), 2.0f);

  // A summon at a place begins its battle at once and appears in its particle.
  std::vector<unit*> appeared;
  // The hook captures a local list by reference, so it is emptied again below, before that list
  // goes out of scope.
  unit_view_links::instance().show_appear_particle = [&appeared](unit& in_unit) {
    appeared.push_back(&in_unit);
    return true;
  };
  const unit_make_data summon = test_battle::make_data(team_enum::ENEMY_TEAM, unit_enum::MONSTER, list.next_item_id());
  unit* placed = util_unit::instance().make_unit(&list, &summon, 3.0f, 0.25f, true, true);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(appeared, std::vector<unit*>{placed});
  unit_view_links::instance().show_appear_particle = nullptr;
  EXPECT_FLOAT_EQ(placed->x(), 3.0f);
  EXPECT_EQ(placed->basic_state(), st::MOVE);
  EXPECT_EQ(state(placed), static_cast<int>(st::MOVE));  // no appear animation without a view

  // Works on a copy because revival writes the id it used back into the record.
  unit_revival_data taken = record;
  const unit_make_data third = test_battle::make_data(team_enum::ENEMY_TEAM, unit_enum::MONSTER, list.next_item_id());
  ASSERT_TRUE(list.revival_internal(&third, &taken));
  // The ids taken so far are 5001 for the first unit, 5002 for the revival and 5003 for the
  // summon, so this one is 5004.
  EXPECT_EQ(taken.unit_id_, 5004);  // 5001 is held: the new id stays
  unit_pool::instance().dispose();
}

TEST_F(unit_life_test, steps_stop_at_the_crystal_line_and_the_ground_and_teleports_need_a_fitting_gap) {
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  unit* walker = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 0, -1, 19.0f);
  unit* target = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001, 0, -1, 25.0f);
  for (unit* each : {walker, target}) each->data()->set_rect(&body);
  walker->set_dir(unit_enum::dir::RIGHT, true);
  const util_unit_move& mover = util_unit_move::instance();
  // The right edge starts at 19.5, so a step of 1 is cut to 0.5 at the line and still counts as a
  // move. The next step has no room left and returns false.
  EXPECT_TRUE(mover.move_x_internal(walker, 1.0f));
  EXPECT_FLOAT_EQ(walker->right(), 20.0f);  // the enemy's crystal line
  EXPECT_FALSE(mover.move_x_internal(walker, 1.0f));

  target->set_y(2.0f);
  walker->data()->set_pos_type(unit_enum::pos_type::GROUND);
  // The target at y 2 draws the unit up a full step to 1, but it is held at 0.6.
  EXPECT_TRUE(mover.move_y(walker, target, 1.0f));
  EXPECT_FLOAT_EQ(walker->y(), 0.6f);  // a ground unit stays on the ground

  // A gap of 0.2 is too small, 3 lies beyond the range of 2, and 1.5 fits. A landing puts the
  // unit's front edge 0.1 into the target.
  const struct {
    float gap, range;
    bool lands;
  } cases[] = {{0.2f, 2.0f, false}, {3.0f, 2.0f, false}, {1.5f, 2.0f, true}};
  target->set_y(0.0f);
  for (const auto& c : cases) {
    // Sets the unit so that its right edge is exactly the gap away from the target's left edge.
    walker->set_x(target->left() - c.gap - walker->width_half());
    walker->set_y(0.0f);
    EXPECT_EQ(mover.teleport(walker, target, c.range), c.lands) << c.gap;
    if (c.lands) {
      EXPECT_FLOAT_EQ(walker->right(), target->left() + 0.1f);
    }
  }
}

TEST_F(unit_life_test, layer_reach_and_placement_beside_a_unit) {
  using apt = unit_enum::attack_pos_type;
  using pt = unit_enum::pos_type;
  constexpr int DISABLE = static_cast<int>(unit_enum::range_priority::DISABLE);
  constexpr int HIGH = static_cast<int>(unit_enum::range_priority::HIGH);
  // The layers are not symmetric: a target that is both on the ground and in the sky can be
  // reached from the ground but not by a sky attacker. An attacker with no layer reaches the sky.
  const struct {
    apt attacker;
    pt target;
    int priority;
  } cases[] = {{apt::GROUND, pt::SKY, DISABLE},          {apt::GROUND, pt::GROUND_AND_SKY, HIGH},
               {apt::SKY, pt::GROUND_AND_SKY, DISABLE},  {apt::SKY, pt::SKY, HIGH},
               {apt::NONE, pt::SKY, HIGH}};
  for (const auto& c : cases)
    EXPECT_EQ(unit_mgr::calc_range_type_priority(c.attacker, c.target), c.priority) << static_cast<int>(c.attacker);

  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1, 0, -1, 4.0f);
  unit* theirs = make(team_enum::ENEMY_TEAM, unit_enum::HERO, 1001, 0, -1, 4.0f);
  for (unit* each : {mine, theirs}) each->data()->set_rect(&body);
  // The new place lies 0.2 past the body's edge: 4 + 0.5 + 0.2 is 4.7 in front and 4 - 0.7 is 3.3
  // behind. An enemy faces the other way, so its front is 3.3.
  EXPECT_FLOAT_EQ(unit_mgr::new_pos_x_from_unit_forward(mine), 4.7f);
  EXPECT_FLOAT_EQ(unit_mgr::new_pos_x_from_unit_back(mine), 3.3f);
  EXPECT_FLOAT_EQ(unit_mgr::new_pos_x_from_unit_forward(theirs), 3.3f);
  EXPECT_EQ(unit_mgr::instance().get_leader_index(mine), 0);
}

TEST_F(unit_life_test, an_ended_buff_timer_undoes_its_buff_and_the_last_one_takes_the_icon) {
  std::vector<int32_t> restored;
  unit_links& links = unit_links::instance();
  // These two links tie the stun timer to the stun icon in both directions, so the unit can find
  // the buff of an ended timer and the timer of a buff.
  links.buff_index_of_cooltime = [](cooltime_enum::type in_type) {
    return in_type == cooltime_enum::BUFF_STUN ? static_cast<int32_t>(ns_buff::buff_enum::STUN) : -1;
  };
  links.cooltime_of_buff = [](int32_t) { return cooltime_enum::BUFF_STUN; };
  links.status_restore = [&restored](unit&, int32_t, cooltime_enum::type, int32_t in_id) { restored.push_back(in_id); };
  unit* hero = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  hero->set_state_idle_cooltime();
  // Two stuns overlap under one icon, one for 0.5 s and one for 1 s.
  const int32_t first = hero->add_cooltime(cooltime_enum::BUFF_STUN, 0.5f, true, false, false, false);
  const int32_t second = hero->add_cooltime(cooltime_enum::BUFF_STUN, 1.0f, true, false, false, false);
  hero->buff_show(ns_buff::buff_enum::STUN, 1.0f);
  const auto* view = static_cast<const test_support::unit_view_recorder*>(hero->view());
  // After 0.6 s the first stun is undone by its own id, but the icon stays because the second
  // still runs. At 1.1 s that one ends too and the icon goes.
  hero->update_brain(0.6f, true);
  EXPECT_EQ(restored, std::vector<int32_t>({first}));
  EXPECT_TRUE(view->is_buff_showing(ns_buff::buff_enum::STUN));
  hero->update_brain(0.5f, true);
  EXPECT_EQ(restored, std::vector<int32_t>({first, second}));
  EXPECT_FALSE(view->is_buff_showing(ns_buff::buff_enum::STUN));

  game_info_mgr::instance().battle_end();  // no game: no reaction at all
  // This timer runs out outside a battle, so the restore link is not called and the count stays at
  // 2.
  hero->add_cooltime(cooltime_enum::BUFF_STUN, 0.1f, true, false, false, false);
  hero->update_brain(0.2f, true);
  EXPECT_EQ(restored.size(), 2u);
  // Started again because TearDown ends the battle itself.
  game_info_mgr::instance().battle_start();
}

TEST_F(unit_life_test, the_tutorial_check_after_an_attack_runs_once_per_reset_and_only_for_my_side) {
  unit_mgr& mgr = unit_mgr::instance();
  unit* theirs = make(team_enum::ENEMY_TEAM, unit_enum::HERO, 1001);
  unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  // The pending flag survives an attack by the enemy. The first attack of my side uses it up, so a
  // further check returns false until the flag is set again.
  mgr.set_need_check_tuto_after_attack(true);
  theirs->do_after_attack();
  EXPECT_TRUE(mgr.need_check_tuto_after_attack());
  mine->do_after_attack();
  EXPECT_FALSE(mgr.need_check_tuto_after_attack());
  EXPECT_FALSE(mgr.check_tuto_after_attack(mine));
}

TEST_F(unit_life_test, summoned_units_stack_around_the_base_height) {
  const auto sky = unit_enum::pos_type::SKY, ground = unit_enum::pos_type::GROUND;
  const float base = 0.3f;
  // The offsets from the base height are -0.2, 0.4, 0 and 0.6 for counts 1 to 4, which gives 0.1,
  // 0.7, 0.3 and 0.9 here.
  const float expected[] = {base - 0.2f, base + 0.4f, base, base + 0.6f};
  for (int32_t count = 1; count <= 4; ++count)
    EXPECT_FLOAT_EQ(unit_mgr::new_pos_y_when_summon(base, count, ground, ground), expected[count - 1]) << count;
  // With ground and sky the third summon goes to 2.15, where two ground layers would give the
  // base, 0.3.
  EXPECT_FLOAT_EQ(unit_mgr::new_pos_y_when_summon(base, 3, ground, sky), 2.15f);
}

TEST_F(unit_life_test, towers_lose_their_bottom_and_their_floors) {
  // A tower of base y 1 whose unit on the root floor has the tower's id.
  const auto build = [&](int32_t in_tower_id, int32_t in_floors, int32_t in_root_floor) {
    std::vector<test_support::test_unit_kind*> floors;
    for (int32_t floor = 0; floor < in_floors; ++floor) {
      // The root floor carries the tower's own id and the others count on from it: tower 1 with
      // root 0 has the ids 1, 3 and 4, and tower 10 with root 3 has 11, 12, 13 and 10.
      const int32_t id = floor == in_root_floor ? in_tower_id : in_tower_id + 1 + floor;
      auto* each = make(team_enum::MY_TEAM, unit_enum::HERO, id);
      each->data()->tower_id_ = in_tower_id;
      each->data()->tower_floor_ = floor;
      each->data()->tower_pos_y_ = 1.0f;
      floors.push_back(each);
    }
    // The bottom floor is marked as a cube, which shows in the heights asked for below: 2.0 for it
    // and 2.1 for the floor above.
    floors[0]->is_cube_ = true;
    return floors;
  };
  std::vector<test_support::test_unit_kind*> tower = build(1, 3, 0);
  EXPECT_FLOAT_EQ(util_unit::instance().find_tower_pos_y(tower[0], 2, 0.0f), 2.0f);
  EXPECT_FLOAT_EQ(util_unit::instance().find_tower_pos_y(tower[1], 2, 0.0f), 2.1f);
  // With the root dead, the floors above lose their tower id and choose a basic state again. Their
  // models drop by 0.4 for each floor they stood up: 0.4 from floor 1 and 0.8 from floor 2.
  tower[0]->dead(false, true, false);
  for (int floor : {1, 2}) {
    EXPECT_EQ(tower[floor]->tower_id(), -1) << floor;
    EXPECT_EQ(tower[floor]->basic_state(), st::MOVE) << floor;  // chose again
    const auto* view = static_cast<test_support::unit_view_recorder*>(tower[floor]->view());
    EXPECT_EQ(view->model_drops, std::vector<float>({-0.4f * static_cast<float>(floor)}));
  }

  // Here the unit holding the tower's id is the top floor, so the tower keeps its root when the
  // lower floors go. Destroying two floors kills 0 and 1, and the old floors 2 and 3 become 0 and
  // 1.
  tower = build(10, 4, 3);  // cube towers grow from their top
  EXPECT_TRUE(util_unit::instance().floor_destroy(team_enum::MY_TEAM, 10, 2));
  EXPECT_TRUE(tower[0]->is_dead());
  EXPECT_TRUE(tower[1]->is_dead());
  EXPECT_FALSE(tower[2]->is_dead());
  EXPECT_EQ(tower[2]->data()->tower_floor_, 0);
  EXPECT_EQ(tower[3]->data()->tower_floor_, 1);
}

}  // namespace
}  // namespace ns_unit
