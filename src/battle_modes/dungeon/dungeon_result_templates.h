#pragma once
// DUNGEON_RESULT_CLEAR and DUNGEON_RESULT_FAIL as popup templates, with the
// item templates of their reward and unit lists.
#include <string_view>

namespace ns_scene_dungeon {

inline constexpr std::string_view ITEM_REWARD = "prefab/dungeon/result/reward_item";
inline constexpr std::string_view ITEM_UNIT = "prefab/dungeon/result/unit_item";
inline constexpr std::string_view ITEM_HERO = "prefab/dungeon/result/hero_item";
inline constexpr std::string_view ITEM_SOLDIER = "prefab/dungeon/result/soldier_item";

// The number registered now.
int register_dungeon_result_templates();

}  // namespace ns_scene_dungeon
