/*
 * Describes a reward whose amount is a range and rolls an amount within it.
 */
#include "goods/reward_minmax_data.h"

#include "frame/util_mgr.h"
#include "ui/pic_enums.h"

namespace ns_reward {

reward_minmax_data::reward_minmax_data() : reward_minmax_data(-1, -1, -1, -1) {}

reward_minmax_data::reward_minmax_data(int32_t in_type, int32_t in_index, int64_t in_value_min, int64_t in_value_max)
    : type_e_(in_type), index_e_(in_index), value_min_e_(in_value_min), value_max_e_(in_value_max) {}

int32_t reward_minmax_data::random_value() const {
  const int32_t low = value_min_int();
  const int32_t high = value_max_int();
  // Equal bounds need no roll, so no random number is used up.
  if (low == high) return low;
  return util_mgr::instance().random_value(low, high, true);
}

// A range of 0 to 5 passes, 0 to 0 and 5 to 3 do not; the index is not checked.
bool reward_minmax_data::is_valid() const {
  return type() != reward_enum::NONE && (value_min() > 0 || value_max() > 0) && value_max() >= value_min();
}

}  // namespace ns_reward
