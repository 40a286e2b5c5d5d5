// The timer service's per-frame cost: one step over 10,000 running timers
// (frames, scaled and unscaled seconds, some with update callbacks) must stay
// well under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/timer.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Spreads in_count timers evenly over four kinds, 2,500 of each for 10,000. The callbacks hold
// in_calls by reference, so it must stay alive for as long as the service is stepped.
void fill(ns_timer::timer& in_svc, int in_count, int& in_calls) {
  const ns_timer::timer_callback count = [&in_calls](const ns_timer::timer_obj_list&) { ++in_calls; };
  for (int i = 0; i < in_count; ++i) {
    switch (i % 4) {
      case 0:
        // Like the 1e9 seconds below, 1 << 30 frames is far beyond any run (about 207 days at 60
        // frames a second), so no timer ends and each step meets the full number.
        in_svc.start(ns_timer::timer_enum::BULLET, 1 << 30, count, nullptr, false);
        break;
      case 1:
        in_svc.start_using_sec(ns_timer::timer_enum::EFFECT_MAKE, 1e9f, false, count, nullptr, false);
        break;
      case 2:
        in_svc.start_using_sec(ns_timer::timer_enum::REFRESH_DELAY, 1e9f, true, count, nullptr, false);
        break;
      default:
        // The only kind that is given two callbacks, so a quarter of the timers carry the extra
        // update call.
        in_svc.start_using_sec(ns_timer::timer_enum::REWARD_BOX_COOLTIME, 1e9f, true, count, count,
                               nullptr, false);
        break;
    }
  }
}

void BM_step_running_timers(benchmark::State& state) {
  // The benchmark moves this clock by hand, one frame before each step, so the timers' progress
  // does not depend on how fast the machine runs.
  auto clock = std::make_shared<ns_timer::manual_timer_clock>();
  ns_timer::timer svc(clock);
  int calls = 0;
  fill(svc, static_cast<int>(state.range(0)), calls);
  for (auto _ : state) {
    clock->advance(FRAME, FRAME);
    svc.step();
  }
  benchmark::DoNotOptimize(calls);
  // Counts one item per timer and step; 10,000 timers in under 1 ms means more than 10 million
  // items a second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_step_running_timers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 one-frame timers started and all firing in the next step.
void BM_start_and_fire(benchmark::State& state) {
  auto clock = std::make_shared<ns_timer::manual_timer_clock>();
  ns_timer::timer svc(clock);
  int calls = 0;
  const ns_timer::timer_callback count = [&calls](const ns_timer::timer_obj_list&) { ++calls; };
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      // With a length of one frame, all of these end in the step below, so no timers pile up from
      // one pass to the next. The time covers starting them as well as firing them.
      svc.start(ns_timer::timer_enum::SKILL_MAKE_OBJ, 1, count, nullptr, false);
    }
    clock->advance(FRAME, FRAME);
    svc.step();
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_start_and_fire)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
