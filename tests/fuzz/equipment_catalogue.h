#pragma once
// The packaged equipment catalogue (with the ability tables it builds on),
// loaded once per process, for targets whose handlers look items up.
#include "abilities/ability_local_data.h"
#include "items/equipment_tables.h"

namespace fuzz_support {

inline void load_equipment_catalogue_once() {
  static const bool loaded = [] {
    ns_ability::local_data::instance().load_data();
    ns_equipment::local_ability_data::instance().load_data();
    ns_equipment::local_stat_weapon_data::instance().load_data();
    ns_equipment::local_stat_shield_data::instance().load_data();
    ns_equipment::local_stat_ring_data::instance().load_data();
    ns_equipment::local_stat_necklace_data::instance().load_data();
    ns_equipment::local_base_data::instance().load_data();
    ns_equipment::local_data::instance().load_data();
    ns_equipment::local_hidden_data::instance().load_data();
    return true;
  }();
  (void)loaded;
}

}  // namespace fuzz_support
