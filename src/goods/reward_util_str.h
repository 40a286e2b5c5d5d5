#pragma once
// ns_reward::util_str: the display names of reward types and of concrete
// rewards, with or without the amount. No state.
#include <cstdint>
#include <string>

#include "goods/reward_data.h"

namespace ns_reward {

class util_str {
 public:
  static constexpr const char* FORMAT_VALUE = "{0} x{1}";
  static constexpr const char* ONE_MORE_VALUE = "REWARD_GACHA_ONE_MORE_VALUE";

  // The type's name; empty for 8 and types outside the table.
  std::string str_reward(int32_t in_type) const;
  // The concrete name of (type, index).
  std::string str_reward(int32_t in_type, int32_t in_index, bool in_is_map_tool) const;
  // With use_value, the name with the amount in the type's form.
  std::string str_reward(int32_t in_type, int32_t in_index, int64_t in_value, bool in_is_map_tool,
                         bool in_use_value) const;
  // Empty for a missing or invalid reward.
  std::string str_reward(const reward_data* in_data, bool in_use_value) const;

  std::string str_equipment_hidden(int32_t in_hidden_index) const;
  std::string str_equipment_hidden_random(int32_t in_equipment_type) const;
  // Empty below 1.
  std::string str_reward_gacha_one_more(int64_t in_count) const;
  std::string str_reward_dungeon_key(int64_t in_count) const { return str_reward_gacha_one_more(in_count); }

 private:
  // The owner's answer, or the type's name while the owner is not there.
  std::string str_owner(int32_t in_type, int32_t in_index) const;
};

}  // namespace ns_reward
