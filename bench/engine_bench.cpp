// Engine frame costs: one frame over many empty components, one frame over
// many routines each waiting for the next frame. Per-item time is the
// frame's time divided by the item count (the per_item counter).
#include <benchmark/benchmark.h>

#include "engine/app.h"
#include "engine/game_object.h"

namespace {

constexpr int COUNT = 10000;

class empty_update : public engine::component {
  void update() override {}
};

class looper : public engine::component {
 public:
  engine::routine forever() {
    for (;;) co_await engine::next_frame();
  }
};

void report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * COUNT);
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * COUNT,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void frame_with_empty_updates(benchmark::State& state) {
  engine::app a;
  for (int i = 0; i < COUNT; ++i) engine::create_object("o")->add_component<empty_update>();
  a.step(1.0f / 60.0f);
  for (auto _ : state) a.step(1.0f / 60.0f);
  report(state);
}
BENCHMARK(frame_with_empty_updates);

void frame_with_waiting_routines(benchmark::State& state) {
  engine::app a;
  auto* host = engine::create_object("host")->add_component<looper>();
  for (int i = 0; i < COUNT; ++i) host->start_routine(host->forever());
  a.step(1.0f / 60.0f);
  for (auto _ : state) a.step(1.0f / 60.0f);
  report(state);
}
BENCHMARK(frame_with_waiting_routines);

}  // namespace
