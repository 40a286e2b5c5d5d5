/*
 * Keeps the fixed description of the scenes and copies it into the run-time table. str_index reads
 * the constant rows directly, so names work at any time, while look-ups through util_scene_info
 * find rows only after init has passed each one through init_item.
 */
#include "frame/scene_info.h"

#include <array>

namespace ns_scene {

namespace {

using T = scene_enum::type;
using I = scene_enum::index;

// One line of the constant table; filename, unlike name, may repeat between rows. str_index finds
// a row by position and init files it by its index field, so the row order must match the
// enumeration or the two would disagree.
struct scene_row {
  I index;
  T type;
  std::string_view name;      // the enumeration name
  std::string_view filename;  // the scene's name in the engine build
};

// The four dark-eye indices share one scene file: the index tells the scene
// which variant to play.
constexpr std::array<scene_row, scene_enum::END> SCENE_ROWS{{
    {I::LOGIN, T::LOGIN, "LOGIN", "login"},
    {I::MAP, T::MAP, "MAP", "map"},
    {I::GAME, T::GAME, "GAME", "game"},
    {I::STORY, T::STORY, "STORY", "story"},
    {I::STORY_CINEMA_INTRO, T::CINEMA_BATTLE, "STORY_CINEMA_INTRO", "story_cinema_intro"},
    {I::LOADING, T::ETC, "LOADING", "loading"},
    {I::DUNGEON_BOSS, T::DUNGEON, "DUNGEON_BOSS", "dungeon_boss"},
    {I::PVP_BASIC, T::PVP, "PVP_BASIC", "pvp_basic"},
    {I::GUILD_BATTLE, T::PVP, "GUILD_BATTLE", "guild_battle"},
    {I::GUILD_BATTLE_MONSTER, T::GAME, "GUILD_BATTLE_MONSTER", "guild_battle_monster"},
    {I::LOBBY, T::LOBBY, "LOBBY", "lobby"},
    {I::STORY_MORVELANE_1, T::STORY, "STORY_MORVELANE_1", "story_morvelane_1"},
    {I::STORY_MORVELANE_2, T::STORY, "STORY_MORVELANE_2", "story_morvelane_2"},
    {I::STORY_PETER_AS_1, T::STORY, "STORY_PETER_AS_1", "story_peter_as_1"},
    {I::STORY_PETER_AS_2, T::STORY, "STORY_PETER_AS_2", "story_peter_as_2"},
    {I::STORY_NOTE_1, T::STORY, "STORY_NOTE_1", "story_note_1"},
    {I::DUNGEON_SLIME, T::DUNGEON, "DUNGEON_SLIME", "dungeon_slime"},
    {I::STORY_AS_REVIVAL_BEFORE, T::STORY, "STORY_AS_REVIVAL_BEFORE", "story_as_revival_before"},
    {I::STORY_MOON, T::STORY, "STORY_MOON", "story_moon"},
    {I::STORY_AS_REVIVAL_AFTER, T::STORY, "STORY_AS_REVIVAL_AFTER", "story_as_revival_after"},
    {I::DUNGEON_FIRE_MOUNTAIN, T::DUNGEON, "DUNGEON_FIRE_MOUNTAIN", "dungeon_fire_mountain"},
    {I::DUNGEON_MARTIN, T::DUNGEON, "DUNGEON_MARTIN", "dungeon_martin"},
    {I::DARK_EYE_EQUIPMENT_FREE_LOW, T::DARK_EYE, "DARK_EYE_EQUIPMENT_FREE_LOW", "dark_eye"},
    {I::DARK_EYE_SOUL_STONE_BLUE, T::DARK_EYE, "DARK_EYE_SOUL_STONE_BLUE", "dark_eye"},
    {I::DARK_EYE_STAR_STONE, T::DARK_EYE, "DARK_EYE_STAR_STONE", "dark_eye"},
    {I::DARK_EYE_RUBY, T::DARK_EYE, "DARK_EYE_RUBY", "dark_eye"},
    {I::INFINITY_TOWER, T::INFINITY_TOWER, "INFINITY_TOWER", "infinity_tower"},
}};

}  // namespace

std::string_view scene_enum::str_index(int in_index) {
  if (in_index < 0 || in_index >= END) return "NONE";
  return SCENE_ROWS[static_cast<std::size_t>(in_index)].name;
}

int util_scene_info::init() {
  // Set before the loop, since init_item refuses rows while the flag is down.
  did_init_ = true;
  rows_.clear();
  for (const scene_row& row : SCENE_ROWS) init_item(row.index, row.type, row.filename);
  return 1;
}

int util_scene_info::init_item(scene_enum::index in_index, scene_enum::type in_type, std::string_view in_filename) {
  if (!did_init_) return 0;
  if (in_index < 0) return 1;  // never read: a look-up of a negative index finds nothing
  const auto place = static_cast<size_t>(in_index);
  // Grows the table to fit and leaves null rows in the gap: index 6 on an empty table makes 7
  // slots, with 0 to 5 null.
  if (rows_.size() <= place) rows_.resize(place + 1);
  // Replacing a row frees the old one, so a pointer from an earlier get_item must not be kept
  // across init or init_item.
  rows_[place] = std::make_unique<const scene_info>(in_index, in_type, in_filename);
  return 1;
}

}  // namespace ns_scene
