// A hand placement with after-process on the stage scene's current set of
// seven heroes who wear four items each: the slot rule, the chemistry, hero,
// soldier and equipment buffs, the refresh event and the party request
// (refused at once: no transport). Target: under 0.3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "abilities/ability_local_data.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "items/equipment_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "parties/equipment_party_utils.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"

namespace {

using S = ns_scene::scene_enum;

void load_tables() {
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  ns_unit::hero::local_data::instance().load_data();
  for (local_json_data::local_data_base* table : std::initializer_list<local_json_data::local_data_base*>{
           &ns_equipment::local_ability_data::instance(), &ns_equipment::local_stat_weapon_data::instance(),
           &ns_equipment::local_stat_shield_data::instance(), &ns_equipment::local_stat_ring_data::instance(),
           &ns_equipment::local_stat_necklace_data::instance(), &ns_equipment::local_base_data::instance(),
           &ns_equipment::local_data::instance(), &ns_equipment::local_set_data::instance()})
    table->load_data();
}

// Seven owned heroes in party slots 0..6, each wearing one item of every type.
void make_party() {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  auto& items = ns_equipment::equipment_info_mgr_my::instance();
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  auto& parties = ns_party::party_info_mgr_my::instance();
  // The benchmark library may run this more than once: start from empty stores.
  heroes.reset();
  items.init();
  wear.init();
  parties.init();
  std::vector<int32_t> party;
  for (int32_t index : *ns_unit::hero::local_data::instance().index_list()) {
    if (party.size() == 7) break;
    if (heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(index), 0, 1, 0, 0, 0, 0, 0, false))
      party.push_back(index);
  }
  for (int32_t slot = 0; slot < static_cast<int32_t>(party.size()); ++slot) {
    parties.party_set(S::GAME, 0, slot, party[static_cast<size_t>(slot)], false, false, false, false);
    for (int32_t type = 0; type < 4; ++type) {
      const auto rows = ns_equipment::local_data::instance().get_data_list_using_type(type);
      if (rows.empty()) continue;
      const int32_t inventory = items.add_item(rows.front()->index(), false, true);
      wear.equip_set(S::GAME, party[static_cast<size_t>(slot)], type, inventory, false);
    }
  }
}

void BM_party_hand_placement_with_after_process(benchmark::State& state) {
  engine::app app;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
  load_tables();
  battle_mgr::store_links stores;
  stores.hero_info_mgr_my = [] {
    return static_cast<ns_unit::hero::hero_info_mgr*>(&ns_unit::hero::hero_info_mgr_my::instance());
  };
  battle_mgr::instance().set_store_links(stores);
  ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
  make_party();
  auto& parties = ns_party::party_info_mgr_my::instance();
  int refreshed = 0;
  auto hook = ns_party::party_mgr::instance().event_party_item_refresh.connect(
      [&refreshed](int32_t, int32_t, bool) { ++refreshed; });
  const int32_t hero = parties.get_party_hero_index(S::GAME, 0, 0);
  bool at_home = true;
  for (auto _ : state) {
    // The hero walks between slot 0 and the empty slot 8 (an exchange each time).
    parties.party_set(S::GAME, 0, at_home ? 8 : 0, hero, true, true, false, false);
    at_home = !at_home;
  }
  benchmark::DoNotOptimize(refreshed);
  ns_equipment::equipment_mgr::instance().set_utils({});
  battle_mgr::instance().set_store_links({});
}
BENCHMARK(BM_party_hand_placement_with_after_process)->Unit(benchmark::kMicrosecond);

}  // namespace
