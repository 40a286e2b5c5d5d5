// Stage battles of 60 and 400 units played to their time-out, headless: the
// scene "game" built by its own builder over the two real sides, each side's
// 30 or 200 fighters (melee units and archers with image bullets; the real attacks,
// bullets and hit path) made by the make states, the sweep skipped by a key,
// then the 300 s fight at x1 (18,000 frames) in this thread's processor time
// (played twice: each frame timed, then the whole). The fighters have hp enough to stand the whole
// fight, so it ends by the clock as a loss. It reports the total, the mean
// and the worst frame, and the cost of one unit's frame, which the larger
// battle must keep near the smaller one's.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/scene_game_build.h"
#include "bench_fighters.h"

namespace {

namespace enums = ns_scene_game::enums;
// The scene "game" for the last played stage 0.
struct stage_bench_battle : bench_support::bench_battle<ns_scene_game::scene_game> {
  stage_bench_battle(uint64_t in_seed, int in_per_side)
      : bench_battle(in_seed, in_per_side, {}, ns_scene_game::build_scene_game) {}
};

void BM_stage_battle_300_s_60_units(benchmark::State& state) {
  bench_support::run_timed_fight<stage_bench_battle>(state, 30, enums::BATTLE, enums::FAIL);
}
void BM_stage_battle_300_s_400_units(benchmark::State& state) {
  bench_support::run_timed_fight<stage_bench_battle>(state, 200, enums::BATTLE, enums::FAIL);
}
BENCHMARK(BM_stage_battle_300_s_60_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stage_battle_300_s_400_units)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
