// The boss dungeon at level 10 played to its 300 s time-out, headless: the
// scene "dungeon_boss" built by its own builder over the two real sides as
// the current scene, 30 fighters a side (60 units: my full side against 30
// monsters) made by the make states, the camera trip skipped by a key, the
// ready pause, then the fight at x1 with every frame timed in this thread's
// processor time. The fighters stand the whole fight, so it ends by the
// clock as a fail. It reports the total, the mean and the worst frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/controller.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "bench_fighters.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace {

using scene = ns_scene_dungeon_boss::scene_dungeon_boss;
constexpr int32_t BOSS = ns_scene::scene_enum::DUNGEON_BOSS;
constexpr int32_t LV = 10;

// The dungeon as the current scene, reached and last played at level 10, one free key.
void ready_dungeon() {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(BOSS);
  ns_dungeon::dungeon_mgr::instance().util_data().init();
  ns_dungeon::dungeon_info_mgr& progress = ns_dungeon::dungeon_info_mgr::instance();
  progress.reset();
  progress.load_from_server(BOSS, LV, LV, 0);
  progress.get_item(BOSS)->set_free_key(1);
}

struct dungeon_bench_battle : bench_support::bench_battle<scene> {
  dungeon_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, ready_dungeon, ns_scene_dungeon_boss::build_scene_dungeon_boss) {}
  ~dungeon_bench_battle() { ns_dungeon::dungeon_info_mgr::instance().reset(); }
  dungeon_bench_battle(const dungeon_bench_battle&) = delete;
  dungeon_bench_battle& operator=(const dungeon_bench_battle&) = delete;
};

void BM_boss_dungeon_lv10_300_s_60_units(benchmark::State& state) {
  bench_support::run_timed_fight<dungeon_bench_battle>(state, 30, scene::state_numbers::BATTLE,
                                                       scene::state_numbers::FAIL);
}
BENCHMARK(BM_boss_dungeon_lv10_300_s_60_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
