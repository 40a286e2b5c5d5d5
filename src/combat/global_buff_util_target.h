#pragma once
// Turns a skill target type, a side and a squad leader into the description
// of the units a team-wide buff reaches.
#include <cstdint>
#include <optional>

#include "combat/global_buff_target_data.h"

namespace ns_global_buff {

class util_target {
 public:
  static constexpr const char* TAG = "ns_global_buff.util_target";
  static constexpr int32_t SOLDIER_MUMU = 44;

  // None for a missing side, NONE and MYSELF, a squad type without leader,
  // and, when asked, for types outside the table (else the whole side).
  std::optional<global_buff_target_data> make_target_data(int32_t in_target_type, int32_t in_team,
                                                          int32_t in_leader_index,
                                                          bool in_is_null_for_unknown) const;

 private:
  // False for a type outside the table.
  static bool fill(int32_t in_target_type, int32_t in_leader_index, global_buff_target_data& io_data);
};

}  // namespace ns_global_buff
