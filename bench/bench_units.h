#pragma once
// Benchmarks only: a bare hero unit and the battle statistics' unit reader
// over it, for hit and ability benchmarks that build units by hand.
#include <cstdint>

#include "abilities/battle_stat_links.h"
#include "units/unit.h"

namespace bench_support {

class bench_unit : public ns_unit::unit {
 public:
  ns_unit::unit_enum::unit_type unit_type() const override { return ns_unit::unit_enum::HERO; }
};

inline bool read_unit(const ns_unit::unit* in_unit, ns_battle_stat::unit_view& out_view) {
  if (!in_unit || !in_unit->is_in_battle_life()) return false;
  out_view = {in_unit->id(), in_unit->team(), static_cast<int32_t>(in_unit->unit_type()), in_unit->index(), -1, 1};
  return true;
}

}  // namespace bench_support
