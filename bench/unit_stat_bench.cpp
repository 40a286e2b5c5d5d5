// What a battle start and a battle frame pay for unit numbers: 1,000 full stat
// computations (reset, base stats, level formula, three origin values, ten
// ratio buffs, twenty reads) must stay under 0.5 ms; one update of 100 timer
// lists of 8 timers each under 10 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "units/cooltime.h"
#include "units/stat_mgr.h"
#include "units/unit_base_stat.h"
#include "units/unit_stat.h"

namespace {

using ns_unit::stat_enum;

ns_unit::unit_base_stat hero_row() {
  ns_unit::unit_base_stat row;
  row.base_attack = 100;
  row.lv_inc_attack = 10;
  row.base_defense = 50;
  row.lv_inc_defense = 5;
  row.base_hp = 1000;
  row.lv_inc_hp = 80;
  row.attack_speed = 1.2f;
  row.move_speed = 1.5f;
  row.critical_prob = 0.1f;
  row.critical_ratio = 1.5f;
  row.range_offset = 2.0f;
  return row;
}

// 1,000 computations spread over state.range(0) stat sets (a battle holds
// up to a few hundred units; 1,000 distinct sets also measure cache misses).
void BM_full_stat_computation(benchmark::State& state) {
  const auto units = static_cast<size_t>(state.range(0));
  std::vector<ns_unit::unit_stat> stats(units);
  const ns_unit::unit_base_stat row = hero_row();
  const ns_unit::stat_mgr& mgr = ns_unit::stat_mgr::instance();
  for (auto _ : state) {
    float sum = 0.0f;
    for (int n = 0; n < 1000; ++n) {
      ns_unit::unit_stat& stat = stats[static_cast<size_t>(n) % units];
      stat.reset();
      stat.set_using_base_stat(&row);
      mgr.refresh_stat(ns_unit::unit_enum::HERO, &stat, &row, 30, 3, 1, 2);
      stat.set_origin_value(stat_enum::DODGE_PROB, 0.05f);
      stat.set_origin_value(stat_enum::RESISTANCE_POISON, 0.1f);
      stat.set_origin_value(stat_enum::RESISTANCE_STUN, 0.1f);
      for (int i = 0; i < 10; ++i) {
        stat.buff_stat(i % 10, 0.01f * static_cast<float>(i + 1), ns_buff::buff_enum::ID_TYPE_INFINITY, stat_enum::ETC);
      }
      for (int i = 0; i < stat_enum::END; ++i) sum += stat.get_stat_value(i);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_full_stat_computation)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_timer_lists_update(benchmark::State& state) {
  using C = ns_unit::cooltime_enum;
  std::vector<ns_unit::cooltime> lists(100);
  for (ns_unit::cooltime& list : lists) {
    for (int i = 0; i < 8; ++i) {
      list.add_item(static_cast<C::type>(C::BUFF_ATK_SPEED_ADD + i), 1.0e6f, true, false, i % 2 == 0, false);
    }
  }
  for (auto _ : state) {
    for (ns_unit::cooltime& list : lists) list.update(1.0f / 60.0f, false);
  }
}
BENCHMARK(BM_timer_lists_update)->Unit(benchmark::kMicrosecond);

}  // namespace
