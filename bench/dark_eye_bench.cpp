// The dark eye's blue soul stone stage (23), headless, two ways.
//
// Its full line-up in the composed client on loopback: the returning player
// (the stronger line-up of the dungeon tests) goes from the lobby to the
// world map, opens the stage's select popup and starts it (the party filled
// by the party warning), and the battle runs from its first BATTLE frame
// until it ends: by the 300 s clock, a clear or a lost side. The enemy side
// is the stage's own: 7 monsters x 25 (175), the dark eye object and five
// pairs of tower balls. Each battle frame is timed in this thread's
// processor time; the figures are the total, the mean and the worst frame,
// the units at the start and the end and the battle's seconds on its clock.
//
// The same size as a fight: the scene "dark_eye" built by its own builder
// over the two real sides as the current scene, 186 stand-in fighters on the
// enemy side (the line-up's count) against a full side of 30, made by the
// make states, the camera trip skipped by a key, the ready pause, then the
// fight at x1 to its time-out, every frame timed. The fighters are the
// battle benchmarks' standing kinds, so it ends by the clock as a fail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "battle_modes/dark_eye/scene_dark_eye_build.h"
#include "bench_fighters.h"
#include "dark_eye_play.h"
#include "e2e/dungeon_player_fixture.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/platform_sign_in.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "support/loopback_devserver.h"

namespace {

using states = ns_scene_dark_eye::enums;
constexpr int32_t SOUL_STONE = ns_scene::scene_enum::DARK_EYE_SOUL_STONE_BLUE;
using bench_support::FRAME;
constexpr int MAX_FRAMES = 60 * 60 * 10;

int units_on_field() {
  const battle_mgr& battle = battle_mgr::instance();
  int units = 0;
  for (auto* side : {battle.my_team(), battle.enemy_team()})
    if (side != nullptr) units += static_cast<int>(side->get_unit_index_list().size());
  return units;
}

struct dark_eye_figures {
  double total_ms = 0.0;
  double worst_ms = 0.0;
  int frames = 0;
  int units_at_start = 0;
  int units_at_end = 0;
  int battle_sec = -1;
  int end_state = states::NONE;
  bool reached = false;
};

dark_eye_figures play_soul_stone_once() {
  dark_eye_figures out;
  auto server = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
  if (!server) return out;
  devserver::scripted_answer basic_info;
  basic_info.body = e2e_support::strong_dungeon_player_basic_info();
  server->script("basic_info_get15_req", basic_info);
  lib_network::network_settings::instance().set_account_base(server->base_url() + "/varo");
  game_info_mgr::instance().set_uid("1000000000000001");
  engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::fixed_id);
  engine::local_sign_in().set_user_id("G-PLAYER-7");
  {
    engine::app app;
    client::compose(app);
    app.load_scene(client::FIRST_SCENE);
    client::dark_eye_play play(app, SOUL_STONE, 5);
    lib_network::http_connect& transport = lib_network::http_connect::instance();
    const auto step = [&] {
      transport.wait_for_answers();
      app.step(FRAME);
    };
    for (int i = 0; i < MAX_FRAMES && !play.is_stopped() && client::dark_eye_play::battle_state() != states::BATTLE;
         ++i)
      step();
    out.reached = client::dark_eye_play::battle_state() == states::BATTLE;
    out.units_at_start = units_on_field();
    for (int i = 0; i < MAX_FRAMES && out.reached && client::dark_eye_play::battle_state() == states::BATTLE; ++i) {
      transport.wait_for_answers();
      const double start = bench_support::thread_ms();
      app.step(FRAME);
      const double spent = bench_support::thread_ms() - start;
      out.total_ms += spent;
      out.worst_ms = std::max(out.worst_ms, spent);
      ++out.frames;
    }
    out.end_state = client::dark_eye_play::battle_state();
    out.units_at_end = units_on_field();
    if (auto* scene = client::dark_eye_play::battle_scene()) out.battle_sec = scene->clear_time();
  }
  server->stop();
  engine::local_sign_in().reset();
  game_info_mgr::instance().set_uid("");
  lib_network::network_settings::instance().reset();
  return out;
}

void BM_dark_eye_soul_stone_full_line_up(benchmark::State& io_state) {
  dark_eye_figures figures;
  for (auto _ : io_state) figures = play_soul_stone_once();
  if (!figures.reached) {
    io_state.SkipWithError("the dark eye battle did not begin");
    return;
  }
  io_state.counters["total_cpu_ms"] = figures.total_ms;
  io_state.counters["mean_frame_ms"] = figures.frames > 0 ? figures.total_ms / figures.frames : 0.0;
  io_state.counters["worst_frame_ms"] = figures.worst_ms;
  io_state.counters["frames"] = figures.frames;
  io_state.counters["units_at_start"] = figures.units_at_start;
  io_state.counters["units_at_end"] = figures.units_at_end;
  io_state.counters["battle_sec"] = figures.battle_sec;
  io_state.counters["cleared"] = figures.end_state == states::CLEAR ? 1.0 : 0.0;
}
BENCHMARK(BM_dark_eye_soul_stone_full_line_up)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- the same size as a fight, with stand-in fighters ---

using scene = ns_scene_dark_eye::scene_dark_eye;
constexpr int MY_SIDE = 30;
// 7 monsters x 25, the battlefield object and five pairs of tower balls.
constexpr int ENEMY_SIDE = 7 * 25 + 1 + 10;

void ready_dark_eye() {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(SOUL_STONE);
  ns_dark_eye::dark_eye_mgr::instance().util_data().init();
  ns_dark_eye::dark_eye_info_mgr::instance().reset();
}

struct dark_eye_bench_battle : bench_support::bench_battle<scene> {
  dark_eye_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, ready_dark_eye, ns_scene_dark_eye::build_scene_dark_eye,
                     bench_support::STAND_HP, ENEMY_SIDE) {}
  ~dark_eye_bench_battle() { ns_dark_eye::dark_eye_info_mgr::instance().reset(); }
  dark_eye_bench_battle(const dark_eye_bench_battle&) = delete;
  dark_eye_bench_battle& operator=(const dark_eye_bench_battle&) = delete;
};

void BM_dark_eye_soul_stone_300_s_216_units(benchmark::State& state) {
  bench_support::run_timed_fight<dark_eye_bench_battle>(state, MY_SIDE, scene::state_numbers::BATTLE,
                                                        scene::state_numbers::FAIL);
}
BENCHMARK(BM_dark_eye_soul_stone_300_s_216_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
