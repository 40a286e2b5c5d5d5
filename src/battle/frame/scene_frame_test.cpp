// The battle scene root over the test mode: the wait after a scene switch,
// the reset's loading time, the pausing frame and the battle type's roles.
#include <gtest/gtest.h>

#include <vector>

#include "battle/frame/battle_frame_test_fixture.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace ns_scene_ingame {
namespace {

class scene_frame_test : public battle_frame_test {
 protected:
  // Cast to float like the scene's own clock, so the times compared here have the same precision.
  static float now() { return static_cast<float>(engine::realtime_since_startup()); }
};

// Pauses the game from its update, which runs before the scene's in the frame.
class pauser : public engine::component {
 public:
  bool armed = false;

 protected:
  void update() override {
    // Fires once per arming: the flag is cleared in the same update, so later frames don't set the
    // pause again.
    if (armed) game_info_mgr::instance().set_is_pause(true);
    armed = false;
  }
};

// The time counts from change_scene, not from the creation of the scene: entering 0.4 s late
// leaves about 1.1 s of waiting. The upper bound allows four frames, which covers the two
// next_frame steps of init() and the rounding of the wait to whole frames.
TEST_F(scene_frame_test, the_scene_waits_out_the_switch_time_then_two_frames) {
  app_.register_scene("map", [] {});
  struct row {
    float since_switch;
    float least;
    float most;
  };
  // Entered 0.4 s after the switch: the rest of 1.5 s; after 2 s: only the two frames.
  for (const row& each : {row{0.4f, 1.5f, 1.5f + 4 * FRAME}, row{2.0f, 2.0f, 2.0f + 4 * FRAME}}) {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    scenes->reset_scene(ns_scene::scene_enum::GAME);
    const float switched = now();
    ASSERT_EQ(scenes->change_scene(ns_scene::scene_enum::MAP, false, false, true), 1);
    while (now() - switched < each.since_switch - 1e-4f) app_.step(FRAME);
    scenes->reset_scene(ns_scene::scene_enum::GAME);
    engine::game_object* root = engine::create_object("scene_ingame");
    auto* scene = root->add_component<test_support::test_mode_scene>();
    float entered = -1.0f;
    // The cap of 200 frames ends the loop if init_internal is never reached; entered then stays -1
    // and the lower bound below fails.
    for (int i = 0; i < 200 && entered < 0.0f; ++i) {
      app_.step(FRAME);
      if (scene->init_internal_calls == 1) entered = now() - switched;
    }
    EXPECT_GE(entered, each.least - 1e-3f) << each.since_switch;
    EXPECT_LE(entered, each.most) << each.since_switch;
    // One entry, false: init() ends with a single reset that asks for no loading screen.
    EXPECT_EQ(scene->states_after_reset, std::vector<bool>{false});
    engine::destroy(root);
    app_.step(FRAME);
  }
}

// reset(true) stamps the start time and the first wait_delay uses it up, so the rest of the 1.5 s
// is handed out a single time.
TEST_F(scene_frame_test, a_reset_with_loading_screen_leaves_the_rest_of_its_time_once) {
  test_support::test_mode_scene& scene = start_scene();
  EXPECT_LT(scene.wait_delay(), 0.0f);  // the first reset shows no loading screen
  const float reset_at = now();
  ASSERT_TRUE(scene.reset(true));
  // The first entry comes from the scene's own init(), the second from the reset above.
  EXPECT_EQ(scene.states_after_reset, (std::vector<bool>{false, true}));
  while (now() - reset_at < 0.9f - 1e-4f) app_.step(FRAME);
  // 1.5 s less the 0.9 s already spent.
  EXPECT_NEAR(scene.wait_delay(), 0.6f, 1e-3f);
  // The call above forgot the reset, so this one gets NOT_TIMED_DELAY.
  EXPECT_LT(scene.wait_delay(), 0.0f);
}

// The pause is set after the frame's elapsed time is known, so update() still gets past its time
// check, measures and prints the rate, and stops only at is_pause().
TEST_F(scene_frame_test, the_pausing_frame_measures_the_frame_rate_but_runs_no_state) {
  auto* pause = engine::create_object("pauser")->add_component<pauser>();
  test_support::test_mode_scene& scene = start_scene();
  std::vector<int32_t> fps;
  subscription on_fps = game_event_mgr::instance().event_fps_print.connect([&fps](int32_t in) { fps.push_back(in); });
  app_.step(FRAME);
  const int updates = brain().updates;
  ASSERT_GT(updates, 0);
  // The average closes a tenth of its gap per frame and is still on its way from 0, so one more
  // measured frame must change it.
  const float smoothed = scene.fps_delta_time();
  pause->armed = true;
  app_.step(FRAME);
  EXPECT_EQ(brain().updates, updates);
  EXPECT_NE(scene.fps_delta_time(), smoothed);
  // One print from the frame before the pause and one from the pausing frame; those of start_scene
  // came before the subscription.
  EXPECT_EQ(fps.size(), 2u);
  app_.step(FRAME);  // the time scale is 0 now: nothing at all
  EXPECT_EQ(fps.size(), 2u);
  EXPECT_EQ(brain().updates, updates);
}

// The replaced link records the roles instead of applying them, which shows both the values and
// the order of the calls.
TEST_F(scene_frame_test, the_battle_type_sets_both_sides_roles_and_refuses_unknown_types) {
  test_support::test_mode_scene& scene = start_scene();
  std::vector<std::pair<int, int>> roles;
  battle_frame_links::instance().reset_init = [&roles](team_enum::team_type in_team, int in_role) {
    roles.emplace_back(in_team, in_role);
    return true;
  };
  std::vector<int> raised;
  subscription on_type = game_event_mgr::instance().event_battle_type_set.connect(
      [&raised](map::map_enum::battle_type in_type) { raised.push_back(in_type); });
  // 3 and -1 lie just outside the accepted range of 0 to 2.
  EXPECT_FALSE(scene.set_battle_type(3));
  EXPECT_FALSE(scene.set_battle_type(-1));
  EXPECT_TRUE(roles.empty());
  EXPECT_TRUE(scene.set_battle_type(map::map_enum::VS));
  EXPECT_TRUE(scene.set_battle_type(map::map_enum::DEFENSE));
  using role = side_role;
  EXPECT_EQ(roles, (std::vector<std::pair<int, int>>{{team_enum::MY_TEAM, role::OFFENSE},
                                                      {team_enum::ENEMY_TEAM, role::OFFENSE},
                                                      {team_enum::MY_TEAM, role::DEFENSE},
                                                      {team_enum::ENEMY_TEAM, role::OFFENSE}}));
  // Two events for four calls: the refused types raised none.
  EXPECT_EQ(raised, (std::vector<int>{map::map_enum::VS, map::map_enum::DEFENSE}));
}

}  // namespace
}  // namespace ns_scene_ingame
