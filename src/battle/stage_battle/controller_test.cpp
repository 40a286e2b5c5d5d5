/*
 * Plays stage battles on simulated time and checks how the controller handles wins, losses, keys,
 * the stop of auto-repeat and the way out to the map. Progress and held clears are set up before
 * start_scene; the test then runs to the state it needs, acts, and reads the state, the stage
 * record or the requests sent. Tests that lose their scene clear scene_ themselves, so the fixture
 * is not left with a dead pointer.
 */
#include <gtest/gtest.h>

#include "battle/stage_battle/auto_stage_stop.h"
#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle/stage_battle/state_battle.h"
#include "battle/stage_battle/state_camera_trip.h"
#include "ui/popup_templates.h"

namespace ns_scene_game {
namespace {

class stage_controller : public stage_battle_test {
 protected:
  // Auto-repeat of stage 0, cleared at its top: one clear is held for a batch.
  static void hold_one_clear() {
    // The record's level is one above the last cleared one, so MAX_LV + 1 means that the top level
    // is cleared.
    set_progress(MAX_LV + 1, MAX_LV, 40);
    battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
    const map::stage_info_ptr record = map::stage_info_mgr::instance().get_item(0, false);
    map::stage_exp_data exp;
    exp.add_hero_list(3, 7);
    // A failed ASSERT leaves only this helper and not the test that called it.
    ASSERT_EQ(map::stage_connect_mgr::instance().stage_clear(record.get(), 10, &exp, 33, true, 1), 1);
  }
};

TEST_F(stage_controller, a_battle_won_without_a_kill_is_lost_at_the_first_end_check) {
  start_scene();
  run_until(enums::CAMERA_TRIP, 5.0f);
  // My side stands; the enemy side never had a unit.
  sides_->add(team_enum::MY_TEAM, {.x = 5.0f});
  run_to_battle();
  ASSERT_EQ(state(), enums::BATTLE);
  // The empty enemy side makes the battle count as won at the check 10 s in, but with a kill count
  // of 0 set_clear turns that win into FAIL.
  const float fought = run_until(enums::FAIL, 20.0f, 0.05f);
  EXPECT_EQ(state(), enums::FAIL);
  EXPECT_NEAR(fought, 10.0f, 0.1f);
}

// Clears after `fought` seconds of battle time, from a record at level lv holding clear time old.
TEST_F(stage_controller, the_clear_time_is_kept_from_level_10_and_after_the_top_only_a_faster_one_replaces_it) {
  struct row {
    int32_t lv;
    int32_t old_time;
    int32_t expected;  // -2: the battle's own time
  };
  constexpr int32_t TOP = MAX_LV + 1;
  // Old time and result per row: levels 5 and 9 wipe the 30 to -1, and level 10 takes the new time
  // of about 20. At the top, 100 is beaten by 20, 5 is not, and 0 counts as no time yet.
  const row rows[] = {{5, 30, -1}, {9, 30, -1}, {10, 30, -2}, {TOP, 100, -2}, {TOP, 5, 5}, {TOP, 0, -2}};
  for (const row& each : rows) {
    SCOPED_TRACE(std::to_string(each.lv) + " " + std::to_string(each.old_time));
    set_progress(each.lv, each.lv - 1, each.old_time);
    start_scene();
    run_until(enums::CAMERA_TRIP, 5.0f);
    add_idle_units();
    run_to_battle();
    run_until(enums::NONE, 20.0f, 0.05f);
    const auto* battle = dynamic_cast<const state_battle<scene_game>*>(scene_->get_state(enums::BATTLE));
    // Read before set_clear, so the record can be compared with the exact time of this run; the
    // check below allows for a second of rounding.
    const int32_t fought = battle->clear_time();
    EXPECT_NEAR(fought, 20, 1);
    // The idle units kill nobody, and without a kill set_clear would lose the battle and return
    // false.
    control().set_enemy_kill_count(1);
    ASSERT_TRUE(control().set_clear());
    EXPECT_EQ(map::stage_info_mgr::instance().get_clear_time(0), each.expected == -2 ? fought : each.expected);
    // The next row sets other progress and must start its own scene, so this one is destroyed and
    // a frame stepped to let it go.
    engine::destroy(scene_->owner());
    scene_ = nullptr;
    step(FRAME);
  }
}

TEST_F(stage_controller, a_key_skips_only_the_camera_trip) {
  start_scene();
  struct row {
    int state;
    bool skips;
  };
  // The rows share one scene and follow the order in which the states come up, so they cannot be
  // rearranged.
  for (const row each : {row{enums::CAMERA_TRIP, true}, row{enums::READY, false}, row{enums::BATTLE, false}}) {
    SCOPED_TRACE(each.state);
    run_until(each.state, 10.0f);
    ASSERT_EQ(state(), each.state);
    engine::input::feed_key(engine::key_code::enter, true);
    step(FRAME);
    engine::input::feed_key(engine::key_code::enter, false);
    const auto* trip = dynamic_cast<state_camera_trip<scene_game>*>(scene_->get_state(enums::CAMERA_TRIP));
    if (each.skips) EXPECT_EQ(trip->current_step(), state_camera_trip<scene_game>::COMPLETE_READY);
    else EXPECT_EQ(state(), each.state);
    // Called directly, the check refuses in each row: after the skip because the trip is already
    // completing, and later because the state is no longer CAMERA_TRIP.
    EXPECT_FALSE(control().check_press_key());
  }
}

TEST_F(stage_controller, the_stop_button_turns_auto_repeat_off_flushes_the_held_clears_and_hides) {
  // The stop button ends in a NOTICE popup, which needs the templates registered.
  ns_popup::register_popup_templates();
  hold_one_clear();
  ASSERT_EQ(map::stage_connect_mgr::instance().stage_clear_reserved_count(), 1);
  start_scene();
  run_until(enums::BATTLE, 10.0f);
  engine::game_object* button = engine::find("scene_game/obj_canvas_hud/hud/btn_auto_stage_stop");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->active_self());
  button->get_component<auto_stage_stop>()->onClick();
  EXPECT_FALSE(battle_mgr::instance().is_auto_enabled());
  EXPECT_EQ(map::stage_connect_mgr::instance().stage_clear_reserved_count(), 0);
  EXPECT_FALSE(button->active_self());
  // The popup is looked for a few frames after the click, not at once.
  for (int i = 0; i < 5; ++i) step(FRAME);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::NOTICE));
  EXPECT_EQ(state(), enums::BATTLE);
}

TEST_F(stage_controller, leaving_for_the_world_map_sends_the_held_clears_and_fetches_goods_heroes_and_soldiers_again) {
  hold_one_clear();
  // The way out passes through these two scenes, so both need something that can be created under
  // their names.
  for (const char* name : {"loading", "map"})
    sides_->app().register_scene(name, [name] { engine::create_object(name); });
  start_scene();
  run_until(enums::BATTLE, 10.0f);
  // From inside a frame, as the give-up answer comes: the scene then goes at the frame's end.
  int changed = 0;
  // The controller is fetched while scene_ is still set; the timer's callback uses this pointer
  // after scene_ has been cleared.
  controller* owner = &control();
  ns_timer::timer::instance()->start_using_sec(
      ns_timer::timer_enum::AUTO_CHECK_DELAY, 0.01f, true,
      [owner, &changed](const ns_timer::timer_obj_list&) { changed = owner->go_world_map(); }, {}, true);
  // Cleared before the step, because the scene is destroyed during that frame.
  scene_ = nullptr;
  step(FRAME);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(engine::find("scene_game"), nullptr);
  EXPECT_EQ(map::stage_connect_mgr::instance().stage_clear_reserved_count(), 0);
  for (const char* name : {"stage_clear3_req", "goods_get2_req", "hero_get4_req", "soldier_get2_req"})
    EXPECT_TRUE(transport_->net().is_exist(name)) << name;
  // Held clears go out without the gold fetch that follows a stop of auto-repeat.
  EXPECT_FALSE(transport_->net().is_exist("goods_each_get2_req"));
}

}  // namespace
}  // namespace ns_scene_game
