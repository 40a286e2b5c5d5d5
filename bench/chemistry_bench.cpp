// What a battle frame pays for the statistics and the chemistry: 1,000 hits
// over 60 units (under 50 us), a forced chemistry computation for both full
// sides (under 20 us), and the ten ranked lists of a 60-unit battle (under 1 ms).
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "abilities/battle_stat_item_data.h"
#include "abilities/battle_stat_links.h"
#include "abilities/battle_stat_mgr.h"
#include "abilities/chemistry_links.h"
#include "abilities/chemistry_mgr.h"

namespace {

constexpr int UNITS = 60;

struct bench_unit {
  ns_battle_stat::unit_view view;
};

// Built once and never resized, so the element addresses handed out by as_unit stay valid for the
// whole process.
std::vector<bench_unit>& units() {
  static std::vector<bench_unit> all = [] {
    std::vector<bench_unit> out(UNITS);
    for (int i = 0; i < UNITS; ++i) out[static_cast<size_t>(i)].view = {i, i % 2, i % 4, i, -1, 10};
    return out;
  }();
  return all;
}

// The result is only a handle to a bench_unit and must not be used as a real unit. read_bench_unit
// turns it back, so that reader has to be installed before a handle reaches the statistics. The
// index must lie in 0 to 59.
const ns_unit::unit* as_unit(int i) { return reinterpret_cast<const ns_unit::unit*>(&units()[static_cast<size_t>(i)]); }

bool read_bench_unit(const ns_unit::unit* in_unit, ns_battle_stat::unit_view& out_view) {
  out_view = reinterpret_cast<const bench_unit*>(in_unit)->view;
  return true;
}

void BM_battle_stat_1000_hits(benchmark::State& state) {
  ns_battle_stat::battle_stat_links::instance().read_unit = read_bench_unit;
  auto& mgr = ns_battle_stat::battle_stat_mgr::instance();
  // Mid-battle: every unit already has its rows.
  mgr.reset_stores();
  for (auto _ : state) {
    // Attacker and target are always on opposite teams: i * 7 + 1 has the other parity than i, and
    // 60 is even. Hit 2, for example, is unit 2 of team 0 on unit 15 of team 1.
    for (int i = 0; i < 1000; ++i) mgr.add_attack(i % 8, as_unit(i % UNITS), as_unit((i * 7 + 1) % UNITS), 100 + i);
  }
}
BENCHMARK(BM_battle_stat_1000_hits)->Unit(benchmark::kMicrosecond);

void BM_battle_stat_ten_ranked_lists(benchmark::State& state) {
  ns_battle_stat::battle_stat_links::instance().read_unit = read_bench_unit;
  auto& mgr = ns_battle_stat::battle_stat_mgr::instance();
  mgr.reset_stores();
  // Each unit attacks 50 times and, as 7 and 60 share no factor, is hit 50 times. The amounts sent
  // for unit 0 sum to 78,500 and for unit 59 to 81,450, while the KILL and HEAL amounts are the
  // same for all units.
  for (int i = 0; i < 3000; ++i) {
    mgr.add_attack(i % 8, as_unit(i % UNITS), as_unit((i * 7 + 1) % UNITS), 100 + i);
    mgr.add_value(ns_battle_stat::battle_stat_enum::KILL, as_unit(i % UNITS), 1);
    mgr.add_value(ns_battle_stat::battle_stat_enum::HEAL, as_unit(i % UNITS), 5);
  }
  for (auto _ : state)
    for (int kind = 0; kind < ns_battle_stat::battle_stat_enum::END; ++kind)
      for (int team : {0, 1}) benchmark::DoNotOptimize(ns_battle_stat::make_ranked_items(kind, team));
}
BENCHMARK(BM_battle_stat_ten_ranked_lists)->Unit(benchmark::kMicrosecond);

// Nine heroes of mixed homes and types on each side.
void fill_chemistry_links() {
  using namespace ns_chemistry;
  // Static because the captureless lambdas below read these after this function has returned.
  static std::map<int, hero_row_view> rows;
  static party_view party;
  for (int slot = 0; slot < 9; ++slot) {
    // Some heroes match and others differ: slots 0 and 7 share the first value, slots 0 and 5 the
    // second.
    rows[slot] = hero_row_view{slot % 7, slot % 5};
    party.slots.push_back({slot, slot});
  }
  party.is_party_full = true;
  party.set_index = 0;
  chemistry_links& l = chemistry_links::instance();
  l.has_hero_store = [](int) { return true; };
  l.has_hero = [](int, int hero) { return rows.count(hero) > 0; };
  // at() throws for a hero outside 0 to 8; has_hero answers false for those.
  l.hero_row = [](int hero) -> std::optional<hero_row_view> { return rows.at(hero); };
  // The arguments are ignored, so both sides compute over a copy of the same party.
  l.party_of = [](int, int, int, int) -> std::optional<party_view> { return party; };
}

void BM_chemistry_both_sides_forced(benchmark::State& state) {
  fill_chemistry_links();
  auto& mgr = ns_chemistry::chemistry_mgr::instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(mgr.calc_chemistry(0, 2, -1, -1, true));
    benchmark::DoNotOptimize(mgr.calc_chemistry(1, 2, -1, -1, true));
  }
}
BENCHMARK(BM_chemistry_both_sides_forced)->Unit(benchmark::kMicrosecond);

}  // namespace
