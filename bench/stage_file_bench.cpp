// The start-up's stage table load: a 1,000-stage file (10 enemy and 10 reward
// entries each) read, mapped into the table and after-loaded. It must run at
// over 100 MB/s of file bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nrbf_flat.h"
#include "world_map/stage_file.h"
#include "world_map/stage_data_mgr.h"

namespace {

constexpr int STAGES = 1000;
constexpr int ENTRIES = 10;

// The bytes are made on the first call and kept, so the three benchmarks read the same file and
// their rates can be compared. Each of them calls this before its loop, which keeps the building
// out of the timing.
const std::vector<uint8_t>& file_bytes() {
  static const std::vector<uint8_t> bytes = [] {
    map::stage_file::table table;
    for (int32_t i = 0; i < STAGES; ++i) {
      auto stage = std::make_shared<map::stage_data>(i);
      stage->set_names("CHAPTER1", "");
      stage->set_max_lv(15);
      for (int32_t e = 0; e < ENTRIES; ++e) {
        stage->set_enemy_info(stage->add_enemy(), ns_unit::unit_enum::SOLDIER, e);
        // Finds the enemy just added by the loop's number, which relies on add_enemy numbering a
        // stage's enemies from 0 upwards. The levels run from 1 to 10.
        stage->enemy_items().get_item(e)->stage_lv_ = 1 + e;
        stage->reward_items().add(e, std::make_shared<map::stage_reward_data>(
                                         e, ns_reward::reward_enum::GOODS, 0, 100 + e, 1 + e,
                                         map::map_enum::reward_appear_type::NORMAL));
      }
      // Links the stages into one chain: stage 5 gets 4 and 6, stage 0 has no previous stage and
      // stage 999 no next one, so every link names a stage in the table.
      if (i > 0) stage->add_stage_prev(i - 1);
      if (i + 1 < STAGES) stage->add_stage_next(i + 1);
      table.add(i, stage);
    }
    std::vector<uint8_t> out;
    map::stage_file::write(table, out);
    return out;
  }();
  return bytes;
}

void BM_stage_file_load(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = file_bytes();
  for (auto _ : state) {
    // Loads into the singleton, so each pass after the first loads over the stages of the pass
    // before.
    const bool loaded = map::stage_data_mgr::instance().load(&bytes);
    benchmark::DoNotOptimize(loaded);
    if (!loaded) state.SkipWithError("the file did not read");
  }
  // Bytes per pass times passes gives the rate to hold against the 100 MB/s target.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_stage_file_load)->Unit(benchmark::kMillisecond);

// The parts of the load, for comparison: the schema walk into a table (no after-load)...
void BM_stage_file_read_only(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = file_bytes();
  for (auto _ : state) {
    // Made anew for each pass so that every read starts with an empty table; freeing its 1,000
    // stages is therefore part of the time.
    map::stage_file::table table;
    std::string why;
    benchmark::DoNotOptimize(map::stage_file::read(bytes.data(), bytes.size(), table, why));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_stage_file_read_only)->Unit(benchmark::kMillisecond);

// ... and the stream reader alone.
void BM_stage_file_stream_only(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = file_bytes();
  for (auto _ : state) {
    // Fresh for each pass, as in the read above. The gap between the two benchmarks' times is
    // roughly the cost of mapping the document to stages.
    engine::nrbf::flat_document doc;
    benchmark::DoNotOptimize(engine::nrbf::read(bytes.data(), bytes.size(), doc));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_stage_file_stream_only)->Unit(benchmark::kMillisecond);

}  // namespace
