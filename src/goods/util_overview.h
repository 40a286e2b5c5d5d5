#pragma once
// ns_reward::util_overview: which overview a reward kind opens. No state.
#include <cstdint>

#include "goods/reward_data.h"

namespace ns_reward {

class util_overview {
 public:
  // True when a popup or viewer opened. The value is not used.
  bool show_overview(int32_t in_type, int32_t in_index, int64_t in_value, bool in_use_take_move_btn) const;
  bool show_overview(const reward_data* in_data, bool in_use_take_move_btn) const;
  // A taken reward: its boxed inventory index opens the held item.
  bool show_overview(const reward_full_data* in_data, bool in_use_take_move_btn) const;
  // REWARD_OVERVIEW; false for type -1 or a negative index.
  bool show_overview_common(int32_t in_type, int32_t in_index, bool in_use_take_move_btn) const;
  bool show_overview_equipment_hidden(int32_t in_hidden_index, int32_t in_inventory_index) const;
};

}  // namespace ns_reward
