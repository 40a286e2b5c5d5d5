/*
 * Turns tutorial and speaker numbers into their enumerator names through two constant tables,
 * where the position in the table is the number. Both lookups check the range first and give a
 * fixed fallback instead of failing.
 */
#include "ui/tutorial_enum.h"

#include <array>

namespace ns_tutorial {
namespace {

// The order must match tutorial_enum::index: position 21 is STORY_CINEMA_INTRO_1. Sized by END,
// the table refuses an extra name at compile time, but a forgotten one only leaves an empty last
// entry. Changing a spelling changes the analytics id.
constexpr std::array<std::string_view, tutorial_enum::END> INDEX_NAMES = {
    "INTRO",
    "LEVEL_UP",
    "STAGE_FIRST",
    "HERO_PICK",
    "SOLDIER_BUY",
    "BATTLE_START",
    "HERO_SKILL",
    "SKILL_AUTO",
    "HERO_SAME",
    "HERO_FREE",
    "NEXT_STAGE",
    "CROSSROADS",
    "CROSSROADS2",
    "NEXT_LV",
    "NEXT_LV_2",
    "CARD_FREE",
    "REWARD_BOX",
    "EQUIPMENT_FREE",
    "DEFENSE_MODE",
    "TACTICS_ALL_MOVE",
    "OFFENSE_MODE",
    "STORY_CINEMA_INTRO_1",
    "STORY_CINEMA_INTRO_2",
    "STORY_CINEMA_INTRO_3",
    "STORY_CINEMA_INTRO_4",
    "STORY_MAP_INTRO",
    "TACTICS_ALL_ATTACK",
    "DUNGEON_BOSS",
    "DUNGEON_BOSS_2",
    "PVP_BASIC",
    "PVP_BASIC_2",
    "OBJ_MAKE",
    "OBJ_MAKE_2",
    "GAME_SPEED_NEW",
    "GUILD_REGISTER",
    "GUILD_REGISTER_2",
    "GUILD_REGISTER_DIRECT",
    "GUILD_BATTLE",
    "STORY_MORVELANE_1",
    "STORY_MORVELANE_2",
    "STORY_PETER_AS_1",
    "STORY_PETER_AS_2",
    "STORY_NOTE_1_1",
    "STORY_NOTE_1_2",
    "STORY_AS_REVIVAL_BEFORE",
    "STORY_MOON",
    "STORY_AS_REVIVAL_AFTER_1",
    "STORY_AS_REVIVAL_AFTER_2",
    "DUNGEON_SLIME",
    "LEVEL_EASY",
    "LEVEL_NORMAL",
    "LEVEL_HARD",
    "EQUIPMENT_HIDDEN",
    "JOKER",
    "CHEMISTRY",
};

// Also the language keys used by tuto_type_story::str_name, and in the same order as its portrait
// names; a new speaker needs an entry in each.
constexpr std::array<std::string_view, 5> TALK_NAMES = {"AARON", "IZARIA", "PETER", "AS", "NOEL"};

}  // namespace

std::string_view tutorial_enum::str_index(int32_t in_index) {
  // Both -1 and 55 (END) end here, so the result can be logged without a check.
  if (in_index < 0 || in_index >= END) return "NONE";
  return INDEX_NAMES[static_cast<size_t>(in_index)];
}

std::string_view tutorial_enum::str_talk_index(int32_t in_index) {
  // The empty view is what str_name tests for to recognise an unknown speaker.
  if (in_index < 0 || in_index >= static_cast<int32_t>(TALK_NAMES.size())) return "";
  return TALK_NAMES[static_cast<size_t>(in_index)];
}

}  // namespace ns_tutorial
