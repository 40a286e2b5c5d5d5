/*
 * Checks a single unit without a full battle: its rectangles, timers, death, revival, basic state
 * choice and target side. The fixture builds a bare object with a unit component, a brain and a
 * recording view, and puts it in IDLE with 100 hp. Tests then change data or timers directly and
 * compare the resulting state. Hooks, events and the battle flag live in singletons, so a test
 * that changes them has to put them back.
 */
#include "units/unit.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "support/unit_view_recorder.h"
#include "units/unit_links.h"

namespace ns_unit {
namespace {

using st = unit_enum::state_type;

// A unit object with the template's rectangle children.
class unit_test : public ::testing::Test {
 protected:
  unit_test() {
    root_ = engine::create_object("unit");
    unit_ = root_->add_component<unit>();
    unit_->init_brain();
    auto view = std::make_unique<test_support::unit_view_recorder>();
    // The unit takes ownership of the recorder in the next step, so the raw pointer is taken first
    // and stays usable for reading what was played.
    view_ = view.get();
    unit_->set_view(std::move(view));
    test_owner_reset();
  }
  // A fresh life: full hp, no curse, no state.
  void test_owner_reset() {
    unit_->data()->set_max_hp(100);
    unit_->data()->set_hp(100);
    unit_->reset_curse();
    // Goes through the brain directly, so a DEAD_ANI state left by one table case does not carry
    // over into the next.
    unit_->brain()->change_state(static_cast<int>(st::IDLE));
  }
  // The child's name matters: set_rect finds its boxes by names such as "rect", "btm_rect" and
  // "attack_rect".
  void add_box(const char* in_name, engine::vec3 in_center, engine::vec3 in_size) {
    engine::game_object* child = engine::create_object(in_name, root_);
    auto* box = child->add_component<engine::box_collider>();
    box->set_center(in_center);
    box->set_size(in_size);
  }
  engine::app app_;
  engine::game_object* root_ = nullptr;
  test_support::unit_view_recorder* view_ = nullptr;
  unit* unit_ = nullptr;
};

TEST_F(unit_test, set_rect_reads_the_children_once_and_a_missing_attack_rect_stays_unset) {
  add_box("rect", {0.1f, 0.5f, 0.0f}, {0.8f, 1.2f, 1.0f});
  add_box("btm_rect", {0.2f, 0.0f, 0.0f}, {0.6f, 0.1f, 1.0f});
  ASSERT_TRUE(unit_->set_rect());
  EXPECT_FLOAT_EQ(unit_->width(), 0.8f);
  EXPECT_FLOAT_EQ(unit_->height(), 1.2f);
  EXPECT_FLOAT_EQ(unit_->data()->btm_rect()->center_x(), 0.2f);
  // With no attack box the height is 0, so the attack rectangle collapses to a line with equal top
  // and bottom.
  EXPECT_EQ(unit_->attack_rect_height(), 0.0f);
  const ns_rect::rect attack = unit_->rect_using_attack_rect();
  EXPECT_EQ(attack.top(), attack.bottom());
  // The box children serve only as input: once read, they are marked for destruction.
  EXPECT_TRUE(root_->find_child("rect")->is_destroying());

  // The children are gone: a second read keeps the first rectangles.
  add_box("attack_rect_late", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  ASSERT_TRUE(unit_->set_rect());
  EXPECT_FLOAT_EQ(unit_->height(), 1.2f);
}

TEST_F(unit_test, the_attack_rect_gives_only_its_height) {
  add_box("rect", {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
  add_box("attack_rect", {3.0f, 1.0f, 0.0f}, {5.0f, 2.0f, 1.0f});
  unit_->set_rect();
  unit_->set_x(2.0f);
  unit_->set_y(1.0f);
  const ns_rect::rect body = unit_->rect();
  // Arguments run left, right, top, bottom. The box centre (0, 0.5) moved by (2, 1) is (2, 1.5),
  // and a size of 1 x 1 gives x 1.5 to 2.5 and y 1 to 2.
  EXPECT_EQ(body, ns_rect::rect(1.5f, 2.5f, 2.0f, 1.0f));
  const ns_rect::rect attack = unit_->rect_using_attack_rect();
  // The top is the body's bottom 1 plus the attack height 2, which is 3. The attack box's own
  // centre and its width of 5 have no effect.
  EXPECT_EQ(attack, ns_rect::rect(1.5f, 2.5f, 3.0f, 1.0f));
  EXPECT_FLOAT_EQ(unit_->z(), 1.0f);  // a ground unit's z is its y
}

TEST_F(unit_test, dead_states_need_a_dead_unit_and_stun_kinds_read_the_timers) {
  EXPECT_FALSE(unit_->set_state_dead_ani());
  // The brain is marked dead without entering a dead state, which leaves that transition to the
  // call under test.
  unit_->brain()->dead(false);
  EXPECT_TRUE(unit_->set_state_dead_ani());
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::DEAD_ANI));

  EXPECT_FALSE(unit_->is_stun_ing());
  unit_->add_cooltime(cooltime_enum::BUFF_SHOCK, 1.0f, true, true, false, true);
  // The unit is still in DEAD_ANI here, so the answer comes from the shock timer and not from the
  // current state.
  EXPECT_TRUE(unit_->is_stun_ing());
}

TEST_F(unit_test, the_tick_runs_the_brain_and_a_disposed_unit_answers_neutrally) {
  unit_->add_cooltime(cooltime_enum::ATTACK, 0.5f, false, true, false, true);
  // IDLE, set by the fixture, has timer step NONE in the state table. IDLE_COOLTIME advances all
  // timers, so one tick of 0.6 s uses up the 0.5 s attack timer.
  unit_->set_state_idle_cooltime();
  EXPECT_TRUE(unit_->update_brain(0.6f, true));
  EXPECT_FALSE(unit_->is_exist_cooltime(cooltime_enum::ATTACK));

  // After disposal the unit can still be called: it reads as dead, its id is -1, and it refuses
  // ticks and state changes.
  unit_->dispose();
  EXPECT_FALSE(unit_->update_brain(0.1f, true));
  EXPECT_TRUE(unit_->is_dead());
  EXPECT_EQ(unit_->id(), -1);
  EXPECT_FALSE(unit_->set_state_idle());
}

}  // namespace
}  // namespace ns_unit

namespace ns_unit {
namespace {

// Curse adds up and kills at 100 while hp is untouched: 70 + 30 dies, 70 + 29 = 99 does not. In
// the last case the first call already kills, and the added 0 changes nothing.
TEST_F(unit_test, a_full_curse_kills) {
  const struct {
    int32_t first, second;
    bool dies;
  } cases[] = {{70, 30, true}, {70, 29, false}, {100, 0, true}};
  for (const auto& c : cases) {
    test_owner_reset();
    unit_->add_curse(c.first);
    unit_->add_curse(c.second);
    EXPECT_EQ(unit_->is_dead(), c.dies) << c.first << " + " << c.second;
    EXPECT_EQ(unit_->current_state_type() == static_cast<int>(st::DEAD_ANI), c.dies);
  }
}

TEST_F(unit_test, a_unit_dies_once_per_life_unless_a_before_dead_ability_saves_it) {
  // The hook restores hp during the death call, so dead() returns false and the state stays IDLE.
  unit_links::instance().do_before_dead = [](unit& in_unit) { in_unit.data()->set_hp(1); };
  EXPECT_FALSE(unit_->dead(false, true, true));
  EXPECT_EQ(unit_->hp(), 1);
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::IDLE));
  // Without this the hook would save the unit again below, and it would also outlive the test in
  // the singleton.
  unit_links::instance().reset_to_defaults();

  unit_->data()->tower_floor_ = 2;
  EXPECT_TRUE(unit_->dead(true, false, true));
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_EQ(unit_->data()->tower_floor_, -1);
  EXPECT_FALSE(unit_->dead(false, true, true));
  EXPECT_FALSE(unit_->add_hp(10));  // the dead take no hp
}

TEST_F(unit_test, revival_gives_the_hp_share_at_least_one_and_the_old_identity) {
  unit_->data()->id_ = 4001;
  unit_->data()->set_max_hp(1000);
  const struct {
    float ratio;
    bool accepted;
    int32_t hp;
  } cases[] = {{0.25f, true, 250}, {1.5f, true, 1000}, {0.0004f, true, 1}, {0.0f, false, 0}};
  // Against a maximum of 1000, 0.25 gives 250, 1.5 is capped at 1000, and 0.0004 would be 0.4 and
  // is raised to 1. A ratio of 0 is refused, leaving hp at 0 and the id unchanged.
  for (const auto& c : cases) {
    unit_->data()->set_hp(0);
    const unit_revival_data revival(unit_, c.ratio);
    // The id changes after the record was taken, so getting 4001 back shows that revival reads the
    // identity from the record.
    unit_->data()->id_ = 4009;
    EXPECT_EQ(unit_->revival(revival, false), c.accepted) << c.ratio;
    EXPECT_EQ(unit_->hp(), c.hp) << c.ratio;
    EXPECT_EQ(unit_->id(), c.accepted ? 4001 : 4009);
    unit_->data()->id_ = 4001;
  }
}

}  // namespace
}  // namespace ns_unit

namespace ns_unit {
namespace {

class test_monster_kind : public unit {
 public:
  unit_enum::unit_type unit_type() const override { return unit_enum::MONSTER; }
};

// A monster's READY_DEFENSE and MOVE_DEFENSE_CRYSTAL are stored as MOVE, while a plain unit keeps
// READY_DEFENSE. At speed 0 a moving choice becomes READY, but IDLE_COOLTIME is no move and stays
// as chosen.
TEST_F(unit_test, reset_basic_state_adapts_the_choice_to_kind_and_speed) {
  auto* monster = engine::create_object("monster")->add_component<test_monster_kind>();
  monster->init_brain();
  const struct {
    unit* who;
    float move_speed;
    st chosen, stored;
  } cases[] = {
      {monster, 1.0f, st::READY_DEFENSE, st::MOVE},       {unit_, 1.0f, st::READY_DEFENSE, st::READY_DEFENSE},
      {unit_, 0.0f, st::MOVE_FORMATION, st::READY},       {monster, 0.0f, st::IDLE_COOLTIME, st::IDLE_COOLTIME},
      {monster, 1.0f, st::MOVE_DEFENSE_CRYSTAL, st::MOVE},
  };
  for (const auto& c : cases) {
    // The speed has to be set before the call, since the choice depends on it.
    c.who->stat()->set_origin_value(stat_enum::MOVE_SPEED, c.move_speed);
    EXPECT_TRUE(c.who->reset_basic_state(c.chosen, false, false));
    EXPECT_EQ(c.who->data()->basic_state_, c.stored) << static_cast<int>(c.chosen);
  }
  EXPECT_TRUE(unit_->reset_basic_state(st::READY, true, true));
  // With both flags true the call also changes the current state, and it enters APPEAR rather than
  // the chosen READY.
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::APPEAR));
}

TEST_F(unit_test, the_basic_move_gives_way_to_stun_and_the_hurt_animation_and_idles_when_already_moving) {
  unit_->data()->basic_state_ = st::MOVE;
  view_->hurt_ani_ing = true;
  EXPECT_FALSE(unit_->set_basic_state()) << "not while the hurt animation plays";
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::IDLE));
  view_->hurt_ani_ing = false;
  EXPECT_TRUE(unit_->set_basic_state());
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::MOVE));
  // Cleared so that the list holds only what the second call plays.
  view_->played.clear();
  EXPECT_TRUE(unit_->set_basic_state());  // already moving
  EXPECT_EQ(view_->played, std::vector<std::string>{"idle"});
  // A running stun timer goes ahead of the basic move: the call still succeeds but enters STUN.
  unit_->add_cooltime(cooltime_enum::BUFF_STUN, 1.0f, true, true, false, true);
  EXPECT_TRUE(unit_->set_basic_state());
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::STUN));
  // IDLE as the basic state is refused.
  unit_->data()->basic_state_ = st::IDLE;
  EXPECT_FALSE(unit_->set_basic_state());
}

}  // namespace
}  // namespace ns_unit

namespace ns_unit {
namespace {

// A subscribed unit in a running battle game.
class unit_timer_test : public unit_test {
 protected:
  unit_timer_test() {
    // The base constructor has already put the unit in IDLE, where timers stand still, so the
    // state is changed here after it.
    unit_->add_event();
    unit_->set_state_idle_cooltime();  // a state whose step advances every timer
    game_info_mgr::instance().battle_start();
  }
  ~unit_timer_test() override { game_info_mgr::instance().battle_end(); }
  void run(float in_seconds) {
    // Time passes in whole ticks of 0.1 s, so run(0.3f) makes three ticks and outlasts a 0.25 s
    // timer.
    for (float t = 0.0f; t < in_seconds; t += 0.1f) unit_->update_brain(0.1f, true);
  }
};

TEST_F(unit_timer_test, a_lifetime_end_kills_directly_and_nothing_reacts_outside_a_battle_game) {
  unit_->add_cooltime(cooltime_enum::LIVE, 0.25f, false, true, false, true);
  game_info_mgr::instance().battle_end();
  run(0.3f);
  EXPECT_FALSE(unit_->is_dead());

  game_info_mgr::instance().battle_start();
  // The first timer ran out while no battle was on and killed nobody, so a second one is needed.
  unit_->add_cooltime(cooltime_enum::LIVE, 0.25f, false, true, false, true);
  run(0.3f);
  EXPECT_TRUE(unit_->is_dead());
  // A lifetime end leads to DEAD without passing through DEAD_ANI, and the unit is kept off the
  // dead list.
  EXPECT_EQ(unit_->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_FALSE(unit_->data()->is_enable_dead_list_);
}

TEST_F(unit_timer_test, a_target_reset_end_drops_the_target_and_starts_again) {
  unit_->brain()->set_target_id(7);
  unit_->brain()->change_state(static_cast<int>(st::READY));
  // Shorter than one tick, so the single tick of run(0.1f) ends it and the new timer can be read
  // at once.
  unit_->add_cooltime(cooltime_enum::TARGET_RESET, 0.05f, false, true, false, true);
  run(0.1f);
  EXPECT_EQ(unit_->data()->target_id(), -1);
  const float next = unit_->brain()->get_remain_cooltime(cooltime_enum::TARGET_RESET);
  EXPECT_GE(next, 0.9f);  // 1 to 2 s drawn, then one step of the pass
  EXPECT_LE(next, 2.0f);
}

TEST_F(unit_timer_test, the_bomb_countdown_rounds_up) {
  std::vector<int32_t> shown;
  auto sub = game_event_mgr::instance().event_bomb_time_refresh.connect([&](int32_t in_sec) { shown.push_back(in_sec); });
  unit_->add_cooltime(cooltime_enum::BOMB_DEAD, 2.5f, false, true, true, true);
  run(2.0f);
  ASSERT_FALSE(shown.empty());
  // Rounding down would show 1 here.
  EXPECT_EQ(shown.front(), 2);  // 1.5 s left after the first whole second
}

}  // namespace
}  // namespace ns_unit

namespace ns_unit {
namespace {

TEST_F(unit_test, a_dazzle_attack_icon_turns_target_finding_to_the_own_side) {
  unit_->data()->team_ = ns_team::team_enum::MY_TEAM;
  EXPECT_EQ(unit_->team_for_find_target(), ns_team::team_enum::MY_TEAM);
  ASSERT_TRUE(unit_->buff_show(ns_buff::buff_enum::DAZZLE_ATTACK, 1.0f));
  // The function names the side the search is made for. With the icon shown, a MY_TEAM unit
  // searches as ENEMY_TEAM would, which makes its own side the targets.
  EXPECT_EQ(unit_->team_for_find_target(), ns_team::team_enum::ENEMY_TEAM);
  unit_->data()->team_ = ns_team::team_enum::NONE;
  // Without a team there is no side to swap, so the result is -1 even with the icon still shown.
  EXPECT_EQ(unit_->team_for_find_target(), -1);
}

}  // namespace
}  // namespace ns_unit
