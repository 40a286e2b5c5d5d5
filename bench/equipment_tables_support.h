#pragma once
// The packaged equipment tables for a benchmark, with the ability table they read.
#include <initializer_list>

#include "abilities/ability_local_data.h"
#include "items/equipment_tables.h"

namespace bench_support {

inline void load_equipment_tables() {
  using namespace ns_equipment;
  ns_ability::local_data::instance().load_data();
  for (local_json_data::local_data_base* table :
       std::initializer_list<local_json_data::local_data_base*>{
           &local_ability_data::instance(), &local_stat_weapon_data::instance(), &local_stat_shield_data::instance(),
           &local_stat_ring_data::instance(), &local_stat_necklace_data::instance(), &local_base_data::instance(),
           &local_data::instance(), &local_hidden_data::instance()})
    table->load_data();
}

}  // namespace bench_support
