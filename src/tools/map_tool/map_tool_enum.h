#pragma once
// The stage editor's enumerations. The caption filter's value is its option
// position in the control panel's filter list, so NONE is 0 here.
#include <array>
#include <string_view>

namespace ns_map_tool::map_tool_enum {

enum class filter_type : int {
  NONE = 0,
  INDEX = 1,
  STAGE_NAME = 2,
  STAGE_LV = 3,
  EXP = 4,
  ENEMY_LV = 5,
  ENEMY_COUNT = 6,
  ENEMY_TYPE = 7,
  GOLD = 8,
  REWARD = 9,
  GUILD_STAGE_REWARD = 10,
  GUILD_BUFF = 11,
  STORY = 12,
  MINING_1 = 13,
  MINING_2 = 14,
  MINING_3 = 15,
  MINING_4 = 16,
  MINING_5 = 17,
  END = 18,
};

// The filter's name as the panel's filter list shows it; "" for END.
constexpr std::string_view str_filter(filter_type in_type) {
  constexpr std::array<std::string_view, static_cast<int>(filter_type::END)> NAMES{
      "NONE",     "INDEX",  "STAGE_NAME",         "STAGE_LV",  "EXP",   "ENEMY_LV",
      "ENEMY_COUNT", "ENEMY_TYPE", "GOLD",       "REWARD",    "GUILD_STAGE_REWARD", "GUILD_BUFF",
      "STORY",    "MINING_1", "MINING_2",          "MINING_3",  "MINING_4", "MINING_5"};
  const int i = static_cast<int>(in_type);
  return i >= 0 && i < static_cast<int>(NAMES.size()) ? NAMES[i] : std::string_view();
}

}  // namespace ns_map_tool::map_tool_enum
