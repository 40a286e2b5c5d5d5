#pragma once
// GUILD_BATTLE_RESULT_CLEAR and GUILD_BATTLE_RESULT_FAIL as popup
// templates, with the item templates of their unit list.
#include <string_view>

namespace ns_scene_guild_battle {

inline constexpr std::string_view ITEM_REWARD = "prefab/guild/result/reward_item";
inline constexpr std::string_view ITEM_UNIT = "prefab/guild/result/unit_item";
inline constexpr std::string_view ITEM_HERO = "prefab/guild/result/hero_item";
inline constexpr std::string_view ITEM_SOLDIER = "prefab/guild/result/soldier_item";

// The number registered now.
int register_guild_battle_result_templates();

}  // namespace ns_scene_guild_battle
