/*
 * Drives a whole stage battle through its states frame by frame and checks their order, their
 * timing and the exp they give. The fixture starts the scene, and run_until steps it until a state
 * is reached or a time limit passes, returning the time spent. Progress, auto-repeat, sleep mode
 * and game speed live in global managers, so the tests set them before the state that reads them.
 * Tests with several rows destroy the scene and step one frame between rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "battle/stage_battle/state_end.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_test_support.h"
#include "world_map/map_mgr_links.h"

namespace ns_scene_game {
namespace {

// Counts the START texts sent through the global event hub. The hub outlives the fixture, so
// TearDown has to unsubscribe before the object goes.
class stage_states : public stage_battle_test {
 protected:
  void SetUp() override {
    stage_battle_test::SetUp();
    game_event_mgr::instance().event_text_show.subscribe(this, &stage_states::on_text);
  }
  void TearDown() override {
    game_event_mgr::instance().event_text_show.unsubscribe(this, &stage_states::on_text);
    stage_battle_test::TearDown();
  }
  bool on_text(game_enum::text_type in_type) {
    if (in_type == game_enum::START) ++starts_;
    return true;
  }
  int prev_state() const { return scene_->brain_concrete()->prev_state_type(); }

  int starts_ = 0;
};

// The first start goes straight to the make states. A reset enters BRIDGE at once, and a second
// bridge after MAKE_ETC waits out what is left of the minimum loading time, which is why BRIDGE is
// the state before the second CAMERA_TRIP.
TEST_F(stage_states, the_first_battle_goes_without_bridge_and_a_restart_keeps_the_loading_screen_1_5_s) {
  start_scene();
  EXPECT_EQ(state(), enums::MAKE_ENEMY_TEAM);
  EXPECT_NE(prev_state(), enums::BRIDGE);
  run_until(enums::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(state(), enums::CAMERA_TRIP);
  EXPECT_EQ(prev_state(), enums::MAKE_ETC);

  // Taken before the reset, so the time spent making the sides counts towards the 1.5 s.
  const double restart = engine::realtime_since_startup();
  game_event_mgr::instance().dispatch_game_reset();
  EXPECT_EQ(state(), enums::BRIDGE);
  run_until(enums::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(state(), enums::CAMERA_TRIP);
  EXPECT_EQ(prev_state(), enums::BRIDGE);
  EXPECT_GE(engine::realtime_since_startup() - restart, 1.5 - 1e-3);
}

// Forty reserved items take two frames, 31 and then 9. The dropped record falls in the second
// frame and still counts as a step, so the sum stays 40.
TEST_F(stage_states, a_side_is_made_31_units_a_frame_at_60_fps_and_a_dropped_record_does_not_stop_it) {
  enemy_plan_.reserved = 40;
  enemy_plan_.dropped = 35;
  start_scene();
  ASSERT_EQ(state(), enums::MAKE_ENEMY_TEAM);
  std::vector<int> per_frame;
  // The limit of five frames ends the loop if the state never leaves.
  while (state() == enums::MAKE_ENEMY_TEAM && per_frame.size() < 5) {
    const int before = enemy_plan_.steps;
    step(FRAME);
    per_frame.push_back(enemy_plan_.steps - before);
  }
  EXPECT_EQ(per_frame, (std::vector<int>{31, 9}));
  EXPECT_NE(state(), enums::MAKE_ENEMY_TEAM);
}

// Each row turns on one of the two settings alone, so each is shown to skip the sweep by itself.
TEST_F(stage_states, auto_repeat_or_sleep_mode_skip_the_sweep) {
  struct row {
    game_enum::auto_type type;
    bool sleep;
  };
  for (const row each : {row{game_enum::NEXT_LV_LAST_LV_REPEAT, false}, row{game_enum::NONE, true}}) {
    SCOPED_TRACE(each.sleep);
    battle_mgr::instance().set_auto_type(each.type);
    start_scene();
    // Set after the scene has started but still ahead of CAMERA_TRIP, whose entry reads it.
    battle_mgr::instance().set_is_sleep_mode(each.sleep);
    run_until(enums::CAMERA_TRIP, 5.0f);
    // The entry itself sent the text; the next frame raises the game start, which brings READY.
    EXPECT_EQ(starts_, 1);
    step(FRAME);
    EXPECT_EQ(state(), enums::READY);
    engine::destroy(scene_->owner());
    // Cleared together with the destroy, since the pointer would dangle once the owner is gone.
    scene_ = nullptr;
    step(FRAME);
    battle_mgr::instance().set_is_sleep_mode(false);
    battle_mgr::instance().set_auto_type(game_enum::NONE);
    starts_ = 0;
  }
}

// At scale 2 a pause counted in scaled time would last 0.35 s, so the measured 0.7 s shows that
// READY counts unscaled time. The fight does follow the scale: 150 s of frames are 300 s of scaled
// time.
TEST_F(stage_states, at_double_speed_ready_keeps_its_wall_time_and_the_time_out_loses_after_150_s) {
  game_info_mgr::instance().game_speed_battle_set(2.0f);
  start_scene();
  run_until(enums::CAMERA_TRIP, 5.0f);
  add_idle_units();
  run_until(enums::READY, 10.0f);
  ASSERT_EQ(state(), enums::READY);
  const std::vector<engine::local_analytics::level_event> started{
      {engine::local_analytics::level_kind::start, 0, "lv", 1}};
  EXPECT_EQ(engine::local_analytics_service().level_events(), started);
  engine::set_time_scale(2.0f);
  EXPECT_NEAR(run_until(enums::BATTLE, 2.0f), 0.7f, 2.0f * FRAME);
  // Coarser steps of 0.05 s keep the long fight to about 3000 frames; the tolerance of 1 s leaves
  // room for them.
  const float fight = run_until(enums::FAIL, 400.0f, 0.05f);
  EXPECT_EQ(state(), enums::FAIL);
  EXPECT_NEAR(fight, 150.0f, 1.0f);
  game_info_mgr::instance().game_speed_battle_set(1.0f);
}

// The two runs bracket the limit: 59.5 s pass without an error, and one more second goes beyond
// 60.
TEST_F(stage_states, clear_raises_the_wait_error_after_60_s_without_an_answer) {
  start_scene();
  run_to_battle();
  ASSERT_EQ(state(), enums::BATTLE);
  control().set_enemy_kill_count(1);
  ASSERT_TRUE(control().set_clear());
  ASSERT_EQ(state(), enums::CLEAR);
  const auto* clear = dynamic_cast<state_clear<scene_game>*>(scene_->get_state(enums::CLEAR));
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  // NONE is not reached here, so run_until just spends its whole time.
  run_until(enums::NONE, 59.5f, 0.1f);
  EXPECT_FALSE(clear->did_error());
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  run_until(enums::NONE, 1.0f, 0.1f);
  EXPECT_TRUE(clear->did_error());
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  // The error asks for a new login but does not change the state.
  EXPECT_EQ(state(), enums::CLEAR);
}

// The headless loop runs frames far faster than real time: the wait is the
// server's, so it counts wall time, not the frames' time.
TEST_F(stage_states, clear_waits_60_s_of_wall_time_however_many_frames_pass) {
  start_scene();
  run_to_battle();
  control().set_enemy_kill_count(1);
  ASSERT_TRUE(control().set_clear());
  const auto* clear = dynamic_cast<state_clear<scene_game>*>(scene_->get_state(enums::CLEAR));
  engine::app& app = sides_->app();
  for (int i = 0; i < 5000; ++i) app.step(FRAME, 0.001);  // 83 s of frames in 5 s
  EXPECT_FALSE(clear->did_error());
  EXPECT_NEAR(clear->time(), 5.0f, 0.01f);
  // A single frame that carries 55 s of wall time brings the wait to 60 s, so the number of frames
  // plays no part.
  app.step(FRAME, 55.0);
  EXPECT_TRUE(clear->did_error());
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
}

// A stage cleared at its top replayed in repeat mode: its clear is held and answered at once.
TEST_F(stage_states, a_held_repeat_clear_reaches_the_card_and_a_card_popup_that_cannot_open_goes_on_to_the_result) {
  set_progress(MAX_LV + 1, MAX_LV, 40);
  battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  start_scene();
  run_until(enums::READY, 10.0f);
  run_until(enums::BATTLE, 2.0f);
  control().set_enemy_kill_count(1);
  // This one call passes through CLEAR and REWARD_CARD: the held clear is answered inside the
  // entry of CLEAR, and the card state moves on because no popup opens.
  ASSERT_TRUE(control().set_clear());
  // No card popup template: nothing would ever raise its hidden event.
  EXPECT_EQ(state(), enums::CLEAR_RESULT);
  EXPECT_EQ(prev_state(), enums::REWARD_CARD);
  // The clear is still queued for its batch although the battle has already gone on to the result.
  EXPECT_EQ(map::stage_connect_mgr::instance().stage_clear_reserved_count(), 1);
}

// With a builder registered for the card popup, show_gacha succeeds and the state waits. The
// server's answer is played by dispatching its event by hand, and only the hide event leads on to
// CLEAR_RESULT.
TEST_F(stage_states, an_opened_card_popup_holds_the_card_until_it_hides) {
  const ns_popup::popup_builder_row rows[] = {{ns_popup::popup_enum::index::REWARD_GACHA, [](engine::game_object& in_root) {
                                                 ns_popup::build_popup_root(in_root);
                                                 in_root.add_component<popup_test::test_popup>();
                                               }}};
  ns_popup::register_popup_builders(rows);
  start_scene();
  run_to_battle();
  control().set_enemy_kill_count(1);
  ASSERT_TRUE(control().set_clear());
  game_event_mgr::instance().dispatch_stage_clear_packet_receive();
  EXPECT_EQ(state(), enums::REWARD_CARD);
  // A frame passes to show that time alone does not move the state on.
  step(FRAME);
  EXPECT_EQ(state(), enums::REWARD_CARD);
  game_event_mgr::instance().dispatch_reward_card_hide();
  EXPECT_EQ(state(), enums::CLEAR_RESULT);
}

// The stored level is one past the top in both rows. A loss uses it as it is, at a tenth of the
// exp and rounded, while a win uses the capped level at the full exp.
TEST_F(stage_states, after_the_top_level_a_loss_gives_the_exp_of_max_plus_one_and_a_win_that_of_max) {
  // Enemy levels 60 at the top level 15 and 70 past it.
  stage_->scaling().lv_start_11_ = 20;
  stage_->scaling().lv_add_11_ = 10;
  std::vector<int32_t> given;
  // Replaces the link that hands exp to the party, to record each amount; the null result means no
  // exp data goes into the report.
  map::map_mgr_links::instance().party_add_exp = [&given](int32_t, int32_t in_exp) {
    given.push_back(in_exp);
    return std::shared_ptr<map::stage_exp_data>();
  };
  const map::map_mgr& maps = map::map_mgr::instance();
  struct row {
    bool win;
    int32_t exp;
  };
  const row rows[] = {{false, static_cast<int32_t>(std::round(maps.get_exp(0, MAX_LV + 1) * 0.1))},
                      {true, maps.get_exp(0, MAX_LV)}};
  // If both levels gave the same exp, the rows could not tell which level was used.
  ASSERT_NE(maps.get_exp(0, MAX_LV + 1), maps.get_exp(0, MAX_LV));
  for (const row& each : rows) {
    SCOPED_TRACE(each.win);
    // Set again for each row, since the battle of the row before may have changed the progress.
    set_progress(MAX_LV + 1, MAX_LV, 40);
    given.clear();
    start_scene();
    run_to_battle();
    control().set_enemy_kill_count(1);
    each.win ? control().set_clear() : control().set_fail();
    EXPECT_EQ(given, std::vector<int32_t>{each.exp});
    engine::destroy(scene_->owner());
    scene_ = nullptr;
    step(FRAME);
  }
  // The link holds a reference to the local vector, so it is cleared before that goes out of
  // scope.
  map::map_mgr_links::instance().party_add_exp = nullptr;
}

// A stay of -1 means no stage and arms no timer, while 0 is a valid stage index and does.
// Destroying the scene has to leave the timer gone in both rows.
TEST_F(stage_states, a_held_idle_stay_is_kept_alive_while_the_scene_lives) {
  struct row {
    int stay;
    bool armed;
  };
  for (const row each : {row{-1, false}, row{0, true}}) {
    SCOPED_TRACE(each.stay);
    game_info_mgr::instance().set_offline_mode_stage_index(each.stay);
    start_scene();
    EXPECT_EQ(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::OFFLINE_MODE_SET), each.armed);
    engine::destroy(scene_->owner());
    scene_ = nullptr;
    step(FRAME);
    EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::OFFLINE_MODE_SET));
  }
  // The setting is global, so it goes back to no stay for the tests that follow.
  game_info_mgr::instance().set_offline_mode_stage_index(-1);
}

}  // namespace
}  // namespace ns_scene_game
