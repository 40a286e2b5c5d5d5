#pragma once
// The sprite names and object paths the world map picks for a stage's
// battle type, its state, the lines between stages, the map stats and the
// special stage kinds. Empty outside the listed ranges.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/shared_enums.h"

namespace map::map_sprites {

// Battle type DEFENSE, OFFENSE, VS (common atlas).
std::string_view get_battle_type_sprite(int32_t in_battle_type);
std::string_view get_battle_type_clear_sprite(int32_t in_battle_type);
std::string_view get_battle_type_max_sprite(int32_t in_battle_type);
std::string_view get_battle_type_max_15_sprite(int32_t in_battle_type);
// Guild team TEAM_1..TEAM_3 (0..2) of a region; "stage-guild_bg" for any other.
std::string_view get_battle_type_sprite_guild(int32_t in_guild_type);
// Second common atlas.
std::string_view get_line_sprite(map_enum::line_type in_type);
std::string_view get_map_icon_pic(map_enum::stat_type in_type);
// "prefab/stage_etc/ui/dark_eye" and ".../holly"; empty for other kinds.
std::string get_stage_type_obj_path(map_enum::stage_type in_type);

}  // namespace map::map_sprites
