// The battle controller over the test mode: the end rules with dying units
// and defence objects, the wiped-out side, revival, the back key, the end
// checker and the clear drop.
#include <gtest/gtest.h>

#include "battle/frame/battle_frame_test_fixture.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_scene_ingame {
namespace {

using test_support::test_mode_brain;

class controller_test : public battle_frame_test {};

// My hero is already dying when the last enemy falls, so both sides are at their end at once. The
// expectations fix the outcome for that tie: the clear wins, no fail is recorded, and the drop
// lies at the enemy.
TEST_F(controller_test, the_last_enemy_dying_while_my_last_unit_dies_clears_and_drops_at_the_enemy) {
  start_scene();
  ns_unit::unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  ns_unit::unit* enemy = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  mine->dead(false, false, false);  // still in its death animation
  EXPECT_TRUE(kill(enemy));
  EXPECT_EQ(controller().clears, 1);
  EXPECT_EQ(controller().fails, 0);
  EXPECT_EQ(controller().enemy_kill_count(), 1);
  ASSERT_EQ(controller().rewards().clear_drops.size(), 1u);
  EXPECT_EQ(controller().rewards().clear_drops[0].y, 0.5f);  // the dead unit's centre
  EXPECT_EQ(brain().current_state(), test_mode_brain::END);
  // Deaths after the end are ignored.
  kill(mine);
  EXPECT_EQ(controller().fails, 0);
  EXPECT_TRUE(controller().rewards().fail_drops.empty());
}

TEST_F(controller_test, my_last_death_fails_with_a_fail_drop_unless_a_joker_steps_in) {
  start_scene();
  ns_unit::unit* mine = make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  int jokers = 0;
  battle_frame_links::instance().joker_use = [&jokers](team_enum::team_type, const ns_unit::unit_dead_data&) {
    // True on the first call only: the first death finds the counter at 1 and is covered, while a
    // second call would make it 2 and be refused.
    return ++jokers == 1;
  };
  game_info_mgr::instance().set_is_joker_control_auto(true);
  kill(mine);
  EXPECT_EQ(jokers, 1);
  EXPECT_EQ(controller().fails, 0);
  // The stub only claims to have stepped in and brings no unit back, so a second hero is needed to
  // give my side another last death.
  ns_unit::unit* second = make(team_enum::MY_TEAM, unit_enum::HERO, 2);
  kill(second);
  EXPECT_EQ(controller().fails, 1);
  EXPECT_EQ(controller().rewards().fail_drops.size(), 1u);
}

TEST_F(controller_test, defence_objects_end_a_battle_by_their_side_and_scene) {
  struct row {
    int scene;
    team_enum::team_type defender;
    bool failed;
    bool clear;
  };
  // In GAME the loss of my defence object fails the battle, but the loss of the enemy's does not
  // clear it. In PVP_BASIC the enemy's object does decide the battle.
  const row rows[] = {{ns_scene::scene_enum::GAME, team_enum::MY_TEAM, true, false},
                      {ns_scene::scene_enum::GAME, team_enum::ENEMY_TEAM, false, false},
                      {ns_scene::scene_enum::PVP_BASIC, team_enum::ENEMY_TEAM, false, true}};
  start_scene();
  // One ordinary unit stands on each side so that neither is empty. The results below then come
  // from the defence object and not from a side without units.
  make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  for (const row& each : rows) {
    ns_scene::scene_mgr::instance()->reset_scene(each.scene);
    test_support::test_side& side = each.defender == team_enum::MY_TEAM ? battle_.my() : battle_.enemy();
    side.battle_type_ = side_role::DEFENSE;
    // Scene and defender both go into the id, so rows that share one of them still get different
    // ids.
    ns_unit::unit* object = make(each.defender, unit_enum::GAME_OBJ, 500 + each.scene * 10 + each.defender);
    // With the object alive neither end may hold yet, which ties the later change to its death.
    EXPECT_FALSE(controller().is_failed(true));
    EXPECT_FALSE(controller().is_clear(true));
    object->dead(true, false, false);
    battle_.frame(FRAME);
    EXPECT_EQ(controller().is_failed(true), each.failed) << each.scene << " " << each.defender;
    EXPECT_EQ(controller().is_clear(true), each.clear) << each.scene << " " << each.defender;
    // Without this, row two would run with my side still set to DEFENSE from row one, and its
    // expected "not failed" would no longer depend on the enemy object alone.
    side.battle_type_ = side_role::OFFENSE;
  }
}

TEST_F(controller_test, a_wipe_out_counts_one_kill_clears_and_still_drops_the_clear_reward) {
  start_scene();
  make(team_enum::MY_TEAM, unit_enum::HERO, 1);
  ns_unit::unit* first = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  ns_unit::unit* second = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1002);
  std::vector<int32_t> missions;
  battle_frame_links::instance().mission_count_monster = [&missions](int32_t in_index, int32_t) {
    missions.push_back(in_index);
  };
  // The whole side is marked dead before the single deaths are reported. The two kills below must
  // then add up to one kill, one clear, one drop and one mission count, not two of each.
  battle_mgr::instance().set_dead_all_team(team_enum::ENEMY_TEAM);
  kill(first);
  kill(second);
  EXPECT_EQ(controller().enemy_kill_count(), 1);
  EXPECT_EQ(controller().clears, 1);
  EXPECT_EQ(controller().rewards().clear_drops.size(), 1u);
  EXPECT_EQ(missions.size(), 1u);
  for (int i = 0; i < 3; ++i) app_.step(FRAME);  // the drop template's load
  // clear_drops records the request, while items holds the made object, so this can be checked
  // only after the frames stepped above.
  ASSERT_EQ(controller().rewards().items()->size(), 1u);
  const engine::game_object* drop = (*controller().rewards().items())[0].get();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->position().y, 0.5f);
  // The same 0.7 that drop_life_test expects for GOODS and EQUIPMENT rewards.
  EXPECT_EQ(drop->local_scale().x, 0.7f);
}

TEST_F(controller_test, a_refused_wipe_out_clear_drops_nothing) {
  start_scene();
  ns_unit::unit* enemy = make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  // Must be set before the kill, because the death itself starts the clear. The empty drop list
  // then shows that the reward depends on the clear being accepted, not just on the enemies being
  // dead.
  controller().refuse_clear = true;
  battle_mgr::instance().set_dead_all_team(team_enum::ENEMY_TEAM);
  kill(enemy);
  EXPECT_TRUE(controller().rewards().clear_drops.empty());
}

TEST_F(controller_test, revive_one_needs_a_unit_id_and_a_share_of_hp) {
  start_scene();
  std::vector<float> revived;
  battle_frame_links& links = battle_frame_links::instance();
  // Hands out a record for whatever id is asked, so a missing revival below can't be blamed on a
  // missing record.
  links.pop_dead_unit_revival_data = [](team_enum::team_type,
                                        int32_t in_id) -> std::optional<ns_unit::unit_revival_data> {
    ns_unit::unit_revival_data record(nullptr, 1.0f);
    record.unit_id_ = in_id;
    return record;
  };
  links.revival = [&revived](team_enum::team_type, ns_unit::unit_revival_data& io_record) {
    revived.push_back(io_record.hp_ratio_);
    return true;
  };
  game_event_mgr& hub = game_event_mgr::instance();
  // Each refused call has one bad value: here a share of 0 with a good id, next a good share with
  // id -1. That way each condition is tested by itself.
  hub.dispatch_revival_one(team_enum::MY_TEAM, 0.0f, {}, 4, 1.0f);
  hub.dispatch_revival_one(team_enum::MY_TEAM, 0.5f, {}, -1, 1.0f);
  EXPECT_TRUE(revived.empty());
  hub.dispatch_revival_one(team_enum::MY_TEAM, 0.5f, {2.0f, 0.0f}, 4, 1.0f);
  // A single 0.5 shows that the share sent with the event arrives in the record, and that the two
  // calls before added nothing.
  EXPECT_EQ(revived, std::vector<float>{0.5f});
}

TEST_F(controller_test, the_back_key_twice_shows_and_closes_the_give_up_question_and_unpauses) {
  start_scene();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  game_event_mgr::instance().dispatch_touch_back_btn();
  for (int i = 0; i < 3; ++i) app_.step(FRAME);
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(popups.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
  // Taken while paused, so that one more frame can prove the brain stands still.
  const int updates = brain().updates;
  app_.step(FRAME);
  EXPECT_EQ(brain().updates, updates);  // no state runs while paused
  game_event_mgr::instance().dispatch_touch_back_btn();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  // The pause ends at once with the second key press, but the popup is given 30 frames to
  // disappear.
  for (int i = 0; i < 30; ++i) app_.step(FRAME);
  EXPECT_FALSE(popups.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM));
}

TEST_F(controller_test, the_end_checker_checks_on_the_twentieth_half_second_then_counts_again) {
  start_scene();
  // With an enemy standing, the check can't end in a clear, so the result must be a fail.
  make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001);
  util_game_end_checker checker;
  int ended_at = -1;
  for (int i = 1; i <= 20 && ended_at < 0; ++i)
    if (checker.update(0.5f, &controller())) ended_at = i;
  EXPECT_EQ(ended_at, 20);  // my side is empty: the check fails the battle
  EXPECT_EQ(controller().fails, 1);
  // Nineteen more half seconds stay quiet, so the count began again after the check at 20 x 0.5 =
  // 10 seconds.
  for (int i = 1; i < 20; ++i) EXPECT_FALSE(checker.update(0.5f, &controller()));
  EXPECT_FALSE(checker.update(0.0f, &controller()));
  // A null controller gives false even on the step that completes the next twentieth half second.
  EXPECT_FALSE(checker.update(0.5f, nullptr));
}

}  // namespace
}  // namespace ns_scene_ingame
