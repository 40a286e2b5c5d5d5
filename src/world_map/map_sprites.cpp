/*
 * Maps small integers and enum values to sprite names and prefab paths through fixed tables. Each
 * sprite getter hands its array to one bounds-checked helper, so a value outside the table gives
 * an empty view instead of a read past the end. An entry's position is the value it answers for,
 * so reordering an array changes what callers see without any compile error. No mutable state is
 * kept between calls.
 */
#include "world_map/map_sprites.h"

#include <array>

#include "frame/sprite_name_common.h"

namespace map::map_sprites {
namespace {

using ns_atlas::sprite_name_common;
using ns_atlas::sprite_name_common2;
using sprites3 = std::array<std::string_view, 3>;

// The sign is tested before the cast, because -1 as size_t would become a huge number. With three
// names, 2 gives the last one and 3 gives an empty view. The view is returned by value, so passing
// a temporary array is fine.
template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& in_names, int32_t in_at) {
  return in_at >= 0 && static_cast<size_t>(in_at) < N ? in_names[static_cast<size_t>(in_at)] : std::string_view();
}

}  // namespace

std::string_view get_battle_type_sprite(int32_t in_battle_type) {
  return pick(sprites3{sprite_name_common::STAGE_DEFENSE, sprite_name_common::STAGE_OFFENSE, sprite_name_common::STAGE_VS},
              in_battle_type);
}

std::string_view get_battle_type_clear_sprite(int32_t in_battle_type) {
  return pick(sprites3{sprite_name_common::STAGE_DEFENSE_CLEAR, sprite_name_common::STAGE_OFFENSE_CLEAR,
                       sprite_name_common::STAGE_VS_CLEAR},
              in_battle_type);
}

std::string_view get_battle_type_max_sprite(int32_t in_battle_type) {
  return pick(sprites3{sprite_name_common::STAGE_DEFENSE_MAX, sprite_name_common::STAGE_OFFENSE_MAX,
                       sprite_name_common::STAGE_VS_MAX},
              in_battle_type);
}

std::string_view get_battle_type_max_15_sprite(int32_t in_battle_type) {
  return pick(sprites3{sprite_name_common::STAGE_DEFENSE_MAX_15, sprite_name_common::STAGE_OFFENSE_MAX_15,
                       sprite_name_common::STAGE_VS_MAX_15},
              in_battle_type);
}

// An empty view from pick means no team matched, so -1 or 3 falls through to the background sprite
// and the result is the team's own sprite only for 0..2.
std::string_view get_battle_type_sprite_guild(int32_t in_guild_type) {
  const std::string_view team = pick(sprites3{sprite_name_common::STAGE_GUILD_TEAM_1, sprite_name_common::STAGE_GUILD_TEAM_2,
                                              sprite_name_common::STAGE_GUILD_TEAM_3},
                                     in_guild_type);
  return team.empty() ? sprite_name_common::STAGE_GUILD_BG : team;
}

std::string_view get_line_sprite(map_enum::line_type in_type) {
  // The enum value is the index itself. A new line type needs its sprite at the matching position,
  // or it draws with an empty name.
  static constexpr std::array<std::string_view, 7> LINES = {
      sprite_name_common2::STAGE_LINE_NORMAL,       sprite_name_common2::STAGE_LINE_CLEAR,
      sprite_name_common2::STAGE_LINE_MAX_LV,       sprite_name_common2::STAGE_LINE_MAX_LV_15,
      sprite_name_common2::STAGE_LINE_GUILD_TEAM_1, sprite_name_common2::STAGE_LINE_GUILD_TEAM_2,
      sprite_name_common2::STAGE_LINE_GUILD_TEAM_3};
  return pick(LINES, static_cast<int32_t>(in_type));
}

std::string_view get_map_icon_pic(map_enum::stat_type in_type) {
  // Indexed by the enum value like the lines above, so the order of these ten names has to follow
  // the numbering of stat_type.
  static constexpr std::array<std::string_view, 10> ICONS = {
      sprite_name_common::MAP_ICON_STAGE,      sprite_name_common::MAP_ICON_STAGE_15,
      sprite_name_common::MAP_ICON_FLAG,       sprite_name_common::MAP_ICON_REWARD_BOX,
      sprite_name_common::MAP_ICON_NOTE,       sprite_name_common::MAP_ICON_TROPHY,
      sprite_name_common::MAP_ICON_SCROLL,     sprite_name_common::MAP_ICON_DUNGEON,
      sprite_name_common::MAP_ICON_HOLLY,      sprite_name_common::MAP_ICON_DARK_EYE};
  return pick(ICONS, static_cast<int32_t>(in_type));
}

std::string get_stage_type_obj_path(map_enum::stage_type in_type) {
  if (in_type == map_enum::stage_type::DARK_EYE) return "prefab/stage_etc/ui/dark_eye";
  if (in_type == map_enum::stage_type::HOLLY) return "prefab/stage_etc/ui/holly";
  return std::string();
}

}  // namespace map::map_sprites
