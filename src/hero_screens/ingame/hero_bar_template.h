#pragma once
// The hero bars' trees: the item and buff icon templates, and the two
// columns of portraits on the battle HUD (mine at the left edge, the
// enemy's at the right, beside the HUD's button column).
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_hero_ui::ingame {

inline constexpr std::string_view PREFAB_ITEM = "prefab/ui/hero_ingame/item";
inline constexpr std::string_view PREFAB_BUFF_ICON = "prefab/ui/hero_ingame/buff_icon";
inline constexpr std::string_view MY_LIST_NAME = "hero_list";
inline constexpr std::string_view ENEMY_LIST_NAME = "hero_list_enemy";

// Both templates, once per app; the number registered now.
int register_hero_bar_templates();
// Both bars under the battle HUD's root.
void build_hero_bars(engine::game_object& io_hud);

}  // namespace ns_hero_ui::ingame
