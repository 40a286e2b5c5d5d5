// Target finding reads the store on every pick: the rules of one action
// for a known hero, then the type of each of its five orders. Fourteen
// battle scenes of 60 heroes each, with the packaged tables' defaults.
#include <benchmark/benchmark.h>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_tables.h"
#include "abilities/tactics_scenes.h"

namespace {

constexpr int HEROES = 60;

void fill_store() {
  for (local_json_data::local_data_base* table : ns_tactics::tactics_tables_in_load_order()) table->load_data();
  ns_tactics::tactics_info_mgr_my& store = ns_tactics::tactics_info_mgr_my::instance();
  store.init();
  for (int scene : ns_tactics::tactics_battle_scenes())
    for (int hero = 0; hero < HEROES; ++hero) store.get_tactics_all_info(scene, hero);
}

void tactics_pick_read(benchmark::State& state) {
  fill_store();
  const ns_tactics::tactics_info_mgr& store = ns_tactics::tactics_info_mgr_my::instance();
  const auto& scenes = ns_tactics::tactics_battle_scenes();
  size_t at = 0;
  int hero = 0;
  for (auto _ : state) {
    const ns_tactics::tactics_info* info =
        store.get_tactics_info(scenes[at], hero, ns_tactics::tactics_enum::SKILL_ATTACK);
    int sum = 0;
    for (int order = 0; order < ns_tactics::tactics_enum::ORDER_COUNT; ++order) sum += info->get_type(order);
    benchmark::DoNotOptimize(sum);
    at = (at + 1) % scenes.size();
    hero = (hero + 7) % HEROES;
  }
}
BENCHMARK(tactics_pick_read);

}  // namespace
