#pragma once
// The tree of the boss dungeon's scene "dungeon_boss": the shared battle
// scene tree with this mode's HUD, its kill-drop list along the top left
// and the skip hint.
#include <functional>
#include <string_view>

#include "battle/stage_battle/battle_scene_build.h"

namespace engine {
class game_object;
}
namespace ns_scene_ingame {
class scene_ingame_abstract;
}

namespace ns_scene_dungeon_boss {

class reward_list;

inline constexpr std::string_view PREFAB_REWARD_ITEM = "prefab/ingame/dungeon/reward_item";

void build_scene_dungeon_boss();
// The same tree under another root with another scene component: the fire
// mountain and martin dungeons show this kill-drop list and skip hint too,
// on a battlefield `in_field_width` long.
using scene_adder = std::function<ns_scene_ingame::scene_ingame_abstract*(engine::game_object& io_root)>;
void build_scene_with_drop_list(std::string_view in_root_name, scene_adder in_add_scene,
                                float in_field_width = ns_scene_game::FIELD_WIDTH);
// The HUD's reward list along the top left, under the HUD's root.
reward_list* add_reward_list(engine::game_object& io_hud_root);
// The drop list's entry template; once per app, the number registered now.
int register_dungeon_boss_templates();

}  // namespace ns_scene_dungeon_boss
