#pragma once
// The stage battle's result popups GAME_RESULT_CLEAR and GAME_RESULT_FAIL as
// templates, with the item templates of their reward and unit lists.
#include <string_view>

namespace ns_scene_game::result {

inline constexpr std::string_view ITEM_REWARD = "prefab/scene/result/reward_item";
inline constexpr std::string_view ITEM_UNIT = "prefab/scene/result/unit_item";
inline constexpr std::string_view ITEM_HERO = "prefab/scene/result/hero_item";
inline constexpr std::string_view ITEM_SOLDIER = "prefab/scene/result/soldier_item";

// The number registered now.
int register_result_templates();

}  // namespace ns_scene_game::result
