// The blacksmith over a selection of 500 owned items of the packaged
// catalogue: selling it, taking it apart (prices or yields, wear clean-up,
// removals, one request built) and the summed reinforcement price.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "equipment_tables_support.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_info_mgr.h"

namespace {

using namespace ns_equipment;

constexpr int ITEMS = 500;

// 500 reinforced items of the catalogue's non-unique rows, in a fresh store.
std::vector<std::shared_ptr<equipment_info>> selection() {
  equipment_info_mgr& store = equipment_info_mgr_my::instance();
  store.init_items();
  const int rows[] = {0, 1, 3, 4};
  std::vector<std::shared_ptr<equipment_info>> out;
  for (int i = 0; i < ITEMS; ++i) {
    store.load_from_server(i, rows[i % 4], 1 + i % 5, 0, false, -1, false);
    out.push_back(store.get_info_using_inventory_index(i));
  }
  return out;
}

// Each round takes a fresh selection of the whole work (made outside the timing).
template <class Work>
void run_on_fresh_selections(benchmark::State& state, Work&& in_work) {
  bench_support::load_equipment_tables();
  for (auto _ : state) {
    state.PauseTiming();
    const auto list = selection();
    state.ResumeTiming();
    benchmark::DoNotOptimize(in_work(ns_blacksmith::blacksmith_mgr::instance(), list));
  }
  ns_goods::goods_mgr::instance().reset_goods();
}

void blacksmith_sell_500(benchmark::State& state) {
  run_on_fresh_selections(state, [](auto& smith, const auto& list) { return smith.sell_using_list(&list); });
}
BENCHMARK(blacksmith_sell_500)->Unit(benchmark::kMicrosecond);

void blacksmith_disassemble_500(benchmark::State& state) {
  run_on_fresh_selections(state, [](auto& smith, const auto& list) { return smith.disassemble_using_list(&list); });
}
BENCHMARK(blacksmith_disassemble_500)->Unit(benchmark::kMicrosecond);

void blacksmith_price_500(benchmark::State& state) {
  bench_support::load_equipment_tables();
  const auto list = selection();
  auto& smith = ns_blacksmith::blacksmith_mgr::instance();
  for (auto _ : state) benchmark::DoNotOptimize(smith.make_reinforcement_data(&list));
  equipment_info_mgr_my::instance().init_items();
}
BENCHMARK(blacksmith_price_500)->Unit(benchmark::kMicrosecond);

}  // namespace
