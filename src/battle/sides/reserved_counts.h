#pragma once
// How many records an entry of a stage or mode table asks for. The counts
// come from data files, so each is clamped (ENEMY_MAX_COUNT records, 32
// tower floors) and every clamp is logged: a damaged table cannot make
// millions of records.
#include <cstdint>
#include <string_view>

#include "world_map/stage_unit_data.h"

namespace ns_team {

class reserved_counts {
 public:
  static constexpr const char* TAG = "ns_team.reserved_counts";
  static constexpr int32_t ENEMY_MAX_COUNT = 150;
  static constexpr int32_t TOWER_FLOOR_MAX = 32;

  // The value within [in_lo, in_hi]; a value outside is logged with its name.
  static int32_t clamp_logged(int32_t in_value, int32_t in_lo, int32_t in_hi, std::string_view in_what);
  static int32_t clamp_count(int32_t in_value, std::string_view in_what) {
    return clamp_logged(in_value, 0, ENEMY_MAX_COUNT, in_what);
  }
  // A random count in [clamp(count_min_, 1, count_max_), count_max_] when
  // count_max_ is at least 1 (a count_min_ above count_max_ takes
  // count_max_); the default otherwise.
  static int32_t entry_count(const map::stage_unit_data& in_entry, int32_t in_default);
  // A random count in [count_min_, count_max_]; 0 when that is not above 0.
  static int32_t entry_count_plain(const map::stage_unit_data& in_entry);
  // The entry's tower floor count, at most TOWER_FLOOR_MAX.
  static int32_t tower_floor(const map::stage_unit_data& in_entry);
  // ceil(ENEMY_MAX_COUNT / entries); 0 for no entries (nothing to append).
  static int32_t share_of_max(int32_t in_entry_count);
};

}  // namespace ns_team
