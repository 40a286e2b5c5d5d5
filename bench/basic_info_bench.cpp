// The basic-info walk over a 1 MB answer through all 71 steps: with every
// step unplugged (walked past by its width), with every list read into rows
// by the shared row reader, and split from its text plus walked.
#include <benchmark/benchmark.h>

#include <string>

#include "network/basic_info_walk.h"
#include "network/http_connect.h"
#include "network/util_network.h"

namespace {

// Every list step gets rows of short numeric fields until the answer is
// about 1 MB; the settings row is one row of 13.
std::string make_answer() {
  constexpr size_t TARGET = 1u << 20;
  const size_t per_list = TARGET / 41;
  std::string text = "0|1|";
  int value = 0;
  for (const auto& row : ns_game::BASIC_INFO_STEPS) {
    if (row.kind == ns_game::basic_info_kind::action) continue;
    const size_t start = text.size();
    const int max_rows = row.step == ns_game::BASIC_INFO_STEP_SETTINGS ? 1 : 1 << 20;
    for (int r = 0; r < max_rows && text.size() - start < per_list; ++r)
      for (int c = 0; c < row.width; ++c) text += std::to_string(value++ % 10000) + "|";
    text += "end|";
  }
  return text;
}

ns_game::basic_info_registry reading_registry() {
  ns_game::basic_info_registry registry;
  for (const auto& row : ns_game::BASIC_INFO_STEPS) {
    if (row.kind == ns_game::basic_info_kind::action) continue;
    const int width = row.width;
    registry.set_reader(row.step, [width](const lib_network::packet* in_fields, int& in_index) {
      auto rows = util_network::instance().retrive_packet(in_fields, width, in_index);
      benchmark::DoNotOptimize(rows);
      return 1;
    });
  }
  return registry;
}

void bm_walk_unplugged(benchmark::State& state) {
  const std::string answer = make_answer();
  const auto fields = lib_network::http_connect::retrieve_packet(answer);
  const ns_game::basic_info_registry registry;
  for (auto _ : state) {
    auto result = ns_game::basic_info_walk::run(&*fields, 1, registry);
    if (result.result != 1) state.SkipWithError("walk failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}
BENCHMARK(bm_walk_unplugged)->Unit(benchmark::kMillisecond);

void bm_walk_reading_rows(benchmark::State& state) {
  const std::string answer = make_answer();
  const auto fields = lib_network::http_connect::retrieve_packet(answer);
  const ns_game::basic_info_registry registry = reading_registry();
  for (auto _ : state) {
    auto result = ns_game::basic_info_walk::run(&*fields, 1, registry);
    if (result.result != 1) state.SkipWithError("walk failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}
BENCHMARK(bm_walk_reading_rows)->Unit(benchmark::kMillisecond);

void bm_split_and_walk(benchmark::State& state) {
  const std::string answer = make_answer();
  const ns_game::basic_info_registry registry = reading_registry();
  for (auto _ : state) {
    const auto fields = lib_network::http_connect::retrieve_packet(answer);
    auto result = ns_game::basic_info_walk::run(&*fields, 1, registry);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}
BENCHMARK(bm_split_and_walk)->Unit(benchmark::kMillisecond);

}  // namespace
