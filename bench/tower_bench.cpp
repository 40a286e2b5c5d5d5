// Twenty infinity tower floors in a row, headless, the floors where both
// sides attack (1 to 10, then 31 to 40: the stand-in fighters carry no
// crystal to storm or hold, so the crystal floors between are skipped by the
// stubbed answer), in the one scene
// "infinity_tower" built by its own builder over the two real sides: each
// floor's reset with its loading screen, both sides made (10 fighters a
// side, the enemy's beatable), the trip, READY, the fight to its clear and
// the clear's banner (the fighters of a floor come back from the unit pool
// on the next, as the real lists' units do); the answers are stubbed (the
// next floor stored and the game reset raised, as the clear answer does).
// It reports this thread's processor time over all floors and the resident
// memory after the first and after the last floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/controller.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/infinity_tower/scene_infinity_tower_build.h"
#include "bench_fighters.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "world_map/world_map_links.h"

namespace {

using scene = ns_scene_infinity_tower::scene_infinity_tower;
using states = scene::state_numbers;
constexpr int FIRST_FLOOR = 1;
constexpr int FLOORS = 20;
// The clear answer's floor after 10: the next floor where both sides attack.
constexpr int32_t AFTER_FLOOR_10 = 31;
constexpr int PER_SIDE = 10;
constexpr int32_t ENEMY_HP = 400;
constexpr int FLOOR_FRAME_LIMIT = 60 * 320;

void ready_tower() {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::INFINITY_TOWER);
  map::world_map_links::instance().check_clear_prev_stage = [](int32_t, const std::string&, bool) { return true; };
  ns_infinity_tower::infinity_tower_info_mgr::instance().load_from_server(FIRST_FLOOR, 1000, 0);
}

// Resident pages in KiB, from the kernel's view of this process.
long resident_kib() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * 4;
}

struct tower_bench_battle : bench_support::bench_battle<scene> {
  explicit tower_bench_battle(uint64_t in_seed)
      : bench_battle(in_seed, PER_SIDE, ready_tower, ns_scene_infinity_tower::build_scene_infinity_tower, ENEMY_HP) {}
  ~tower_bench_battle() {
    map::world_map_links::instance().check_clear_prev_stage = nullptr;
    ns_infinity_tower::infinity_tower_info_mgr::instance().reset();
  }
  tower_bench_battle(const tower_bench_battle&) = delete;
  tower_bench_battle& operator=(const tower_bench_battle&) = delete;

  // Frames until the state or the limit; true when it was reached.
  bool run_until(int in_state, int in_limit) {
    for (int i = 0; i < in_limit && state() != in_state; ++i) step();
    return state() == in_state;
  }
};

void BM_infinity_tower_20_floors(benchmark::State& state) {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  long first_floor_kib = 0, half_way_kib = 0, last_floor_kib = 0;
  double cpu = 0.0;
  int cleared = 0;
  for (auto _ : state) {
    tower_bench_battle battle(27);
    const double begin = bench_support::thread_ms();
    int32_t floor = FIRST_FLOOR;
    for (int played = 0; played < FLOORS; ++played) {
      if (!battle.run_until(states::BATTLE, FLOOR_FRAME_LIMIT) ||
          !battle.run_until(states::CLEAR_RESULT, FLOOR_FRAME_LIMIT)) {
        state.SkipWithError(("floor " + std::to_string(floor) + " was not cleared").c_str());
        return;
      }
      ++cleared;
      if (floor == FIRST_FLOOR) first_floor_kib = resident_kib();
      if (played == FLOORS / 2 - 1) half_way_kib = resident_kib();
      last_floor_kib = resident_kib();
      // The clear answer, stubbed: the next floor and the game reset.
      floor = floor == 10 ? AFTER_FLOOR_10 : floor + 1;
      ns_infinity_tower::infinity_tower_info_mgr::instance().set_current_lv(floor);
      game_event_mgr::instance().dispatch_game_reset();
    }
    cpu = bench_support::thread_ms() - begin;
    state.SetIterationTime(cpu * 1e-3);
  }
  state.counters["total_cpu_ms"] = cpu;
  state.counters["floors"] = cleared;
  state.counters["rss_after_first_floor_kib"] = static_cast<double>(first_floor_kib);
  state.counters["rss_after_floor_10_kib"] = static_cast<double>(half_way_kib);
  state.counters["rss_after_last_floor_kib"] = static_cast<double>(last_floor_kib);
  state.counters["rss_growth_kib"] = static_cast<double>(last_floor_kib - first_floor_kib);
}
BENCHMARK(BM_infinity_tower_20_floors)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
