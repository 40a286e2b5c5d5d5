// What battle code pays to ask ability containers: 60 containers of 30
// entries (a third each of best-numbers, stat and flag entries, stat entries
// from two makers). One query must stay under 100 ns and a battle frame's
// 2,000 mixed queries under 0.2 ms. Also the protected value read, against
// the text decode every read used to do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_local_data.h"
#include "frame/encrypt_obj.h"
#include "frame/test_content_dir.h"

namespace {

constexpr int CONTAINERS = 60;
constexpr int ENTRIES = 30;

// Rows 0..29: PROB, STAT_CHANGE and ETC in turn.
void load_table() {
  static bool loaded = false;
  if (loaded) return;
  test_content_dir content;
  std::string text = R"({"infos":[)";
  for (int i = 0; i < ENTRIES; ++i) {
    const int effect = 1 + i % 3;
    const int type = effect == 1 ? 2 : effect == 2 ? 3 : 1;
    text += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"t":)" + std::to_string(type) +
            R"(,"e_t":)" + std::to_string(effect) + "}";
  }
  content.write("data/ability", text + "]}");
  ns_ability::local_data::instance().load_data();
  loaded = true;
}

std::vector<ns_ability::ability_container>& containers() {
  static std::vector<ns_ability::ability_container> boxes(CONTAINERS);
  static bool filled = false;
  if (filled) return boxes;
  load_table();
  for (ns_ability::ability_container& box : boxes)
    for (int i = 0; i < ENTRIES; ++i)
      for (int maker = 1; maker <= 2; ++maker) {
        const ns_ability::ability_stat_data data(static_cast<ns_ability::ability_enum::index>(i), 0.1f * maker, 0.5f,
                                                 10.0f, 2.0f, -1.0f, -1.0f, 2, -1);
        box.refresh_ability(&data, false, ns_unit::stat_enum::EQUIPMENT, ns_team::team_enum::MY_TEAM, maker);
      }
  filled = true;
  return boxes;
}

template <class Query>
void run_queries(benchmark::State& state, int in_first_index, Query in_query) {
  auto& boxes = containers();
  int at = 0;
  for (auto _ : state) {
    const int box = at % CONTAINERS;
    const int index = in_first_index + 3 * ((at / CONTAINERS) % (ENTRIES / 3));
    benchmark::DoNotOptimize(in_query(boxes[static_cast<size_t>(box)], index));
    ++at;
  }
}

void BM_get_ratio_unchecked(benchmark::State& state) {
  run_queries(state, 0, [](const ns_ability::ability_container& c, int i) { return c.get_ratio(i, false); });
}
void BM_get_stat_value(benchmark::State& state) {
  run_queries(state, 1, [](const ns_ability::ability_container& c, int i) { return c.get_stat_value(i); });
}
void BM_has_ability_bool(benchmark::State& state) {
  run_queries(state, 2, [](const ns_ability::ability_container& c, int i) { return c.has_ability_bool(i); });
}

// A battle frame's share: 2,000 queries of the three kinds over all containers.
void BM_frame_of_mixed_queries(benchmark::State& state) {
  auto& boxes = containers();
  for (auto _ : state) {
    float sum = 0.0f;
    for (int q = 0; q < 2000; ++q) {
      const ns_ability::ability_container& box = boxes[static_cast<size_t>(q % CONTAINERS)];
      const int index = q % ENTRIES;
      switch (index % 3) {
        case 0: sum += box.get_ratio(index, false); break;
        case 1: sum += box.get_stat_value(index); break;
        default: sum += box.has_ability_bool(index) ? 1.0f : 0.0f; break;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_protected_value_read(benchmark::State& state) {
  const encrypt_obj_num value(0.25f);
  for (auto _ : state) benchmark::DoNotOptimize(value.get_value());
}

// What a read cost when it decoded both stored texts.
void BM_protected_value_text_decode(benchmark::State& state) {
  const encrypt_obj_num value(0.25f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value.decode(value.stored_text()) == value.decode(value.stored_backup_text()));
    benchmark::DoNotOptimize(value.decode(value.stored_text()));
  }
}

}  // namespace

BENCHMARK(BM_get_ratio_unchecked);
BENCHMARK(BM_get_stat_value);
BENCHMARK(BM_has_ability_bool);
BENCHMARK(BM_frame_of_mixed_queries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_protected_value_read);
BENCHMARK(BM_protected_value_text_decode);
