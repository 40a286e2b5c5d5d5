// Whole battles, headless: 60 units (30 a side: melee units, archers with
// image bullets, two summoners) frame by frame (worst frame under 1 ms, mean
// under 0.15 ms), 300 s of a 20 against 20 battle (under 1 s), and one ring
// search among those 60 units on the 40 x 6 field (under 3 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "abilities/ability_local_data.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "support/fight_battle.h"
#include "units/util_target_search.h"

namespace {

using test_support::fight_battle;
// This thread's processor time in ms: on the shared machine wall time would
// mostly count the other processes' turns.
double thread_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void load_tables() {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
}

void add_sixty(fight_battle& io_battle) {
  io_battle.add_sides(28);
  for (const auto team : {ns_team::team_enum::MY_TEAM, ns_team::team_enum::ENEMY_TEAM}) {
    const float x = team == ns_team::team_enum::MY_TEAM ? -12.0f : 12.0f;
    io_battle.add(team, fight_battle::SUMMONER, x, -1.0f);
    io_battle.add(team, fight_battle::SUMMONER, x, 1.0f);
  }
}

// Each iteration: a new 60-unit battle, 60 s of frames, each timed in processor time.
void BM_battle_frames_60_units(benchmark::State& state) {
  load_tables();
  double worst = 0.0, total = 0.0;
  int64_t frames = 0, over_1ms = 0, worst_frame = -1;
  double worst_after_start = 0.0, first_sides = 0.0;
  int loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fight_battle battle(27);
    add_sixty(battle);
    state.ResumeTiming();
    for (int i = 0; i < 60 * 60; ++i) {
      const double begin = thread_ms();
      if (i == 0) {
        battle.sides().frame(fight_battle::FRAME);
        first_sides += thread_ms() - begin;
        battle.app().step(fight_battle::FRAME);
      } else {
        battle.frame();
      }
      const double ms = thread_ms() - begin;
      if (ms > worst) worst_frame = i;
      worst = std::max(worst, ms);
      if (ms > 1.0) ++over_1ms;
      if (i > 0) worst_after_start = std::max(worst_after_start, ms);
      total += ms;
      ++frames;
    }
    loads = battle.template_loads();
  }
  state.counters["first_frame_units_ms"] = first_sides / static_cast<double>(state.iterations());
  state.counters["bullet_loads"] = loads;
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_at"] = static_cast<double>(worst_frame);
  state.counters["worst_after_first_ms"] = worst_after_start;
  state.counters["frames_over_1ms"] = static_cast<double>(over_1ms);
  state.counters["mean_frame_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_battle_frames_60_units)->Iterations(3)->Unit(benchmark::kMillisecond);

// 18,000 frames of a 20 against 20 battle.
void BM_battle_300_s_20_against_20(benchmark::State& state) {
  load_tables();
  for (auto _ : state) {
    state.PauseTiming();
    fight_battle battle(27);
    battle.add_sides(20);
    state.ResumeTiming();
    benchmark::DoNotOptimize(battle.run(300 * 60));
  }
}
BENCHMARK(BM_battle_300_s_20_against_20)->Iterations(3)->Unit(benchmark::kMillisecond);

// The search of a unit in the middle of its side's block: the rings grow
// outwards until one holds an opponent.
void BM_ring_search_60_units(benchmark::State& state) {
  load_tables();
  fight_battle battle(27);
  add_sixty(battle);
  ns_unit::unit* searcher = battle.add(ns_team::team_enum::MY_TEAM, fight_battle::MELEE, -8.0f, 0.0f);
  battle.frame();
  const ns_team::util_team_abstract* opponents =
      battle_mgr::instance().get_opponent_util_team(ns_team::team_enum::MY_TEAM);
  for (auto _ : state) benchmark::DoNotOptimize(ns_unit::util_target_search::ring_search(searcher, opponents));
}
BENCHMARK(BM_ring_search_60_units)->Unit(benchmark::kMicrosecond);

}  // namespace
