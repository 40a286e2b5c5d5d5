// The tower's scene "infinity_tower" built by its own builder over the real
// sides of the stage battle's fixture, as the current scene 26 on floor 7
// (best 20), the tower open; the requests the transport took are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "battle_modes/pattern/mode_test_fixture.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/controller.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/infinity_tower/scene_infinity_tower_build.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/global_buff_enum.h"
#include "frame/battle_enums.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/test_content_dir.h"
#include "frame/timer.h"
#include "world_map/world_map_links.h"

namespace ns_scene_infinity_tower {
namespace {

using ns_infinity_tower::infinity_tower_info_mgr;
using ns_infinity_tower::infinity_tower_mgr;

class infinity_tower_test : public ns_battle_mode::mode_test<scene_infinity_tower> {
 protected:
  void SetUp() override {
    mode_test::SetUp();
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::INFINITY_TOWER);
    map::world_map_links::instance().check_clear_prev_stage = [](int32_t, const std::string&, bool) { return true; };
    infinity_tower_info_mgr::instance().load_from_server(7, 20, 0);
  }
  void TearDown() override {
    drop_mode();
    map::world_map_links::instance().check_clear_prev_stage = nullptr;
    infinity_tower_info_mgr::instance().reset();
    infinity_tower_mgr::instance().set_did_return(false);
    infinity_tower_mgr::instance().set_is_stage_pass_2(false);
    game_info_mgr::instance().set_offline_mode_stage_index(-1);
    mode_test::TearDown();
  }
  scene_infinity_tower& start_tower() { return start_mode(build_scene_infinity_tower); }
  void run_mode_to_battle() {
    start_tower();
    add_idle_units();
    run_mode_until(states::BATTLE, 5.0f);
    ASSERT_EQ(mode_state(), states::BATTLE);
  }
};

// No sweep: the trip hands over to READY on its first frame, and READY waits
// 0.7 s of unscaled time whatever the game speed.
TEST_F(infinity_tower_test, the_trip_completes_at_once_and_the_waits_ignore_game_speed_3) {
  start_tower();
  add_idle_units();
  run_mode_until(states::CAMERA_TRIP, 5.0f);
  ASSERT_EQ(mode_state(), states::CAMERA_TRIP);
  engine::set_time_scale(3.0f);
  step(FRAME);
  EXPECT_EQ(mode_state(), states::READY);
  EXPECT_NEAR(run_mode_until(states::BATTLE, 2.0f), 0.7f, 2.0f * FRAME);
  EXPECT_TRUE(sent_.empty()) << "nothing is paid or asked at the start";
  mode_control().set_enemy_kill_count(1);
  mode_control().set_clear();
  ASSERT_EQ(mode_state(), states::CLEAR);
  EXPECT_NEAR(run_mode_until(states::CLEAR_RESULT, 2.0f), 1.0f, 2.0f * FRAME);
  engine::set_time_scale(1.0f);
}

// A clear marches my side off to the right and asks the tower's check for
// the next floor; a failure replays the floor without any request; after a
// return neither happens.
TEST_F(infinity_tower_test, a_clear_asks_the_check_and_a_failure_replays_the_floor_unless_returned) {
  run_mode_to_battle();
  std::vector<ns_unit::unit*> mine;
  ns_scene_game::sides::team(ns_team::team_enum::MY_TEAM)->get_units_in_order(mine);
  ASSERT_FALSE(mine.empty());
  const float x = mine[0]->x();
  mode_control().set_enemy_kill_count(1);
  mode_control().set_clear();
  run_mode_until(states::CLEAR_RESULT, 2.0f);
  EXPECT_GT(mine[0]->x(), x) << "marching right";
  ASSERT_EQ(sent_names(), std::vector<std::string>{"infinity_tower_enable_req"});
  EXPECT_EQ(sent_[0].second.front().key, "type");

  game_event_mgr::instance().dispatch_game_reset();
  run_mode_until(states::BATTLE, 8.0f);
  ASSERT_EQ(mode_state(), states::BATTLE);
  mode_control().set_fail();
  EXPECT_NEAR(run_mode_until(states::BRIDGE, 2.0f), 1.0f, 2.0f * FRAME) << "the same floor again";
  EXPECT_EQ(sent_.size(), 1u);

  run_mode_until(states::BATTLE, 8.0f);
  infinity_tower_mgr::instance().set_did_return(true);
  mode_control().set_fail();
  run_mode_until(states::FAIL_RESULT, 2.0f);
  step(FRAME);
  EXPECT_EQ(mode_state(), states::FAIL_RESULT) << "no replay after a return";
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(infinity_tower_test, the_stage_pass_works_only_below_the_best_floor_and_off_the_boss_floors) {
  struct row {
    int32_t floor;
    bool enable;
  };
  for (const row& each : {row{7, true}, row{9, true}, row{10, false}, row{20, false}, row{100, false}, row{0, false},
                          row{19, true}, row{21, false}}) {
    EXPECT_EQ(controller::is_stage_pass_enable(each.floor), each.enable) << each.floor;
  }
}

// On floor 7 the pass kills the whole enemy side and clears the floor; with
// no stage-pass ratio the next floor is not skipped. On a boss floor it does nothing.
TEST_F(infinity_tower_test, a_stage_pass_clears_a_passable_floor_at_once) {
  run_mode_to_battle();
  game_event_mgr::instance().dispatch_stage_pass();
  run_mode_until(states::CLEAR, 3.0f);
  EXPECT_EQ(mode_state(), states::CLEAR);
  EXPECT_FALSE(infinity_tower_mgr::instance().is_stage_pass_2()) << "ratio 0: floor 8 next";
  drop_mode();
  infinity_tower_info_mgr::instance().set_current_lv(10);
  run_mode_to_battle();
  game_event_mgr::instance().dispatch_stage_pass();
  run_mode_until(states::CLEAR, 3.0f);
  EXPECT_EQ(mode_state(), states::BATTLE) << "a boss floor cannot be passed";
}

// A team whose stage-pass ratio is 1 always skips the next floor when that
// one is passable too: floor 7 reports 9; floor 9 climbs one floor only, as
// the boss floor 10 cannot be skipped.
TEST_F(infinity_tower_test, a_stage_pass_with_ratio_1_skips_the_next_floor_unless_it_is_a_boss_floor) {
  using ab = ns_ability::ability_enum;
  {
    test_content_dir content;
    std::string rows;
    for (int32_t i = 0; i <= ab::SKILL_CARIB_STAGE_PASS_2; ++i)
      rows += std::string(i > 0 ? "," : "") +
              (i == ab::SKILL_CARIB_STAGE_PASS_2 ? R"({"i":201,"t":1,"b_i":-1,"e_t":1})" : "null");
    content.write("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  }
  struct row {
    int32_t floor;
    bool skips;
  };
  for (const row& each : {row{9, false}, row{7, true}}) {
    drop_mode();
    infinity_tower_info_mgr::instance().set_current_lv(each.floor);
    run_mode_to_battle();
    ns_global_buff::global_buff_ability_mgr& buffs = ns_global_buff::global_buff_ability_mgr::instance();
    buffs.init();
    const ns_ability::ability_stat_data pass_2 = numbers(ab::SKILL_CARIB_STAGE_PASS_2, 1.0f, 1.0f, -1.0f, -1.0f,
                                                         ns_skill::skill_enum::TEAM_MY);
    ASSERT_TRUE(buffs.add(ns_scene::scene_enum::INFINITY_TOWER, ns_global_buff::global_buff_enum::HERO, &pass_2,
                          {ns_team::team_enum::MY_TEAM, 1, ns_unit::unit_enum::HERO, 3, 0}));
    game_event_mgr::instance().dispatch_stage_pass();
    run_mode_until(states::CLEAR, 3.0f);
    ASSERT_EQ(mode_state(), states::CLEAR) << each.floor;
    EXPECT_EQ(infinity_tower_mgr::instance().is_stage_pass_2(), each.skips) << "floor " << each.floor;
    buffs.init();
  }
  // The clear report of floor 7 names floor 9.
  sent_.clear();
  ASSERT_TRUE(ns_infinity_tower::infinity_tower_connect_mgr::instance().set_clear());
  ASSERT_EQ(sent_names(), std::vector<std::string>{"infinity_tower_clear_req"});
  EXPECT_EQ(field(sent_[0].second, "lv"), "9");
}

TEST_F(infinity_tower_test, the_idle_stay_is_kept_alive_only_while_one_is_held) {
  start_tower();
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::OFFLINE_MODE_SET));
  drop_mode();
  game_info_mgr::instance().set_offline_mode_stage_index(3);
  start_tower();
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::OFFLINE_MODE_SET));
  drop_mode();
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::OFFLINE_MODE_SET)) << "stopped at disposal";
}

}  // namespace
}  // namespace ns_scene_infinity_tower
