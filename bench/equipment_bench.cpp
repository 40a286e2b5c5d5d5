// The login's equipment lists (basic-info steps 36 to 41: reset, slots, 300
// items, 1,500 stat rows, 300 ability rows, after-load) over the packaged
// catalogue, and the drawing of a ten-pick from a 1,000-row catalogue (grade
// rolls, pools, items made with rolled stats; no request).
#include <benchmark/benchmark.h>

#include <string>

#include "equipment_tables_support.h"
#include "frame/test_content_dir.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "items/equipment_util_pick.h"

namespace {

using namespace ns_equipment;

constexpr int ITEMS = 300;
// 300 items with 5 rows each give the 1,500 stat rows.
constexpr int STATS_PER_ITEM = 5;
constexpr int CATALOGUE = 1000;

// Builds the answer as one flat run of fields, each list closed by "end". Items take 7 fields,
// stat rows 3 and ability rows 6, so the packet has 3 + 2,101 + 4,501 + 1,801 = 8,406 fields.
lib_network::packet login_lists() {
  lib_network::packet f = {"x", "120", "end"};
  const int rows[] = {0, 1, 3, 4};  // the packaged catalogue's non-unique rows
  for (int i = 0; i < ITEMS; ++i)
    for (const std::string& v : {std::to_string(i), std::to_string(rows[i % 4]), std::string("3"), std::string("0"),
                                 std::string("0"), std::string("-1"), std::string("1")})
      f.push_back(v);
  f.push_back("end");
  // Stat and ability rows start with the same item numbers, 0 to 299, as the items above.
  for (int i = 0; i < ITEMS; ++i)
    for (int s = 0; s < STATS_PER_ITEM; ++s)
      for (const std::string& v : {std::to_string(i), std::to_string(s), std::string("12.5")}) f.push_back(v);
  f.push_back("end");
  for (int i = 0; i < ITEMS; ++i)
    for (const std::string& v : {std::to_string(i), std::string("0"), std::string("0.15"), std::string("0.25"),
                                 std::string("2.5"), std::string("6")})
      f.push_back(v);
  f.push_back("end");
  return f;
}

void equipment_login_steps(benchmark::State& state) {
  bench_support::load_equipment_tables();
  const lib_network::packet fields = login_lists();
  equipment_info_mgr& store = equipment_info_mgr_my::instance();
  equipment_connect_mgr& connect = equipment_connect_mgr::instance();
  for (auto _ : state) {
    // One cursor is passed through all four steps, so they must run in the order login_lists wrote
    // the lists, and it starts from 0 in each pass.
    int at = 0;
    store.reset_items();
    connect.inventory_retrieve(&fields, at);
    connect.equipment_retrieve(&fields, at);
    connect.equipment_stat_retrieve(&fields, at);
    connect.equipment_ability_retrieve(&fields, at);
    store.set_after_load();
    benchmark::DoNotOptimize(store.total_size());
  }
  state.counters["items"] = store.total_size();
}
BENCHMARK(equipment_login_steps)->Unit(benchmark::kMicrosecond);

// 1,000 pickable rows of every type and grade over the packaged bases.
std::string big_catalogue() {
  std::string out = R"({"infos":[)";
  // Type and grade move together, as both are i % 5: row 7 gets 2 for each.
  for (int i = 0; i < CATALOGUE; ++i) {
    if (i > 0) out += ",";
    out += R"({"i":)" + std::to_string(i) + R"(,"o_i":0,"ba_i":)" + std::to_string(i % 5) + R"(,"g":)" +
           std::to_string(i % 5) + R"(,"p_e":1})";
  }
  return out + "]}";
}

void equipment_ten_pick(benchmark::State& state) {
  bench_support::load_equipment_tables();
  test_content_dir content;
  // Written and loaded after the packaged tables, so the ten-pick draws from the 1,000 rows, with
  // the packaged data still behind them.
  content.write("data/equipment", big_catalogue());
  local_data::instance().load_data();
  equipment_info_mgr& store = equipment_info_mgr_my::instance();
  util_pick picks;
  for (auto _ : state) {
    store.init_items();
    // Draws 1 to 9 use the normal grade roll and the tenth the one above B.
    for (int draw = 1; draw <= 10; ++draw)
      picks.pick_internal(-1, draw == 10 ? util_pick::random_pick_grade_above_b() : util_pick::random_pick_grade_normal());
    benchmark::DoNotOptimize(store.total_size());
  }
  state.counters["items"] = store.total_size();
  // The catalogue singleton outlives this benchmark, so its 1,000 rows are disposed of here.
  local_data::instance().dispose();
}
BENCHMARK(equipment_ten_pick)->Unit(benchmark::kMicrosecond);

}  // namespace
