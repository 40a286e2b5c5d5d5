#pragma once
// Targets chosen during one update of a side, shared by the units of the
// same position type, range type and grid cell (the coarse cell on a side
// the computer plays). Emptied at the start of every update of the side.
#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/ref.h"
#include "units/unit.h"

namespace ns_team {

class util_target_saved {
 public:
  static constexpr const char* TAG = "team.util_target_saved";
  // False without unit, target or key.
  bool save_target(const ns_unit::unit* in_unit, ns_unit::unit* in_target);
  // The saved target while it lives and, when asked, can be hurt; null otherwise.
  ns_unit::unit* get_target(const ns_unit::unit* in_unit, bool in_is_check_hurtable) const;
  bool reset();

 private:
  using cell_map = std::unordered_map<int32_t, engine::ref<ns_unit::unit>>;
  struct key {
    int32_t map = -1;
    int32_t cell = -1;
  };
  // Ground or sky, short or long range; no key for other kinds or without a cell.
  static key key_of(const ns_unit::unit* in_unit);
  std::array<cell_map, 4> items_;
};

}  // namespace ns_team
