#pragma once
// The sort orders of every sortable list of the game.
#include <array>

namespace ns_sort {

class sort_enum {
 public:
  enum type {
    NONE = -1,
    PARTY = 0,
    DPS,
    LV,
    TYPE,
    GRADE,
    STAT_OVERVIEW,
    // The twenty unit stats, in stat index order 0..19.
    STAT_ATK,
    STAT_DEF,
    STAT_SKILL_ATK,
    STAT_SKILL_DEF,
    STAT_HP,
    STAT_ATK_SPEED,
    STAT_CRITICAL_RATIO,
    STAT_CRITICAL_PROB,
    STAT_DODGE_PROB,
    STAT_MOVE_SPEED,
    STAT_RANGE,
    STAT_RESISTANCE_POISON,
    STAT_RESISTANCE_CURSE,
    STAT_RESISTANCE_DAZZLE,
    STAT_RESISTANCE_STUN,
    STAT_RESISTANCE_BLEEDING,
    STAT_RESISTANCE_BLOOD_SUCKING,
    STAT_RESISTANCE_SHOCK,
    STAT_RESISTANCE_KNOCK_BACK,
    STAT_RESISTANCE_SLOW,
    STAT_DAMAGE_FORMULA,
    STAT_RESISTANCE_FORMULA,
    STAT_ATTACK_SPEED_FORMULA,
    // Party sets 1..5 of the stage battle scene.
    SET_1,
    SET_2,
    SET_3,
    SET_4,
    SET_5,
    SET_ATTACK,
    SET_DEFENSE,
    // Orders by party of a battle scene.
    SCENE_GAME,
    SCENE_DUNGEON_BOSS,
    SCENE_DUNGEON_SLIME,
    SCENE_DUNGEON_FIRE_MOUNTAIN,
    SCENE_DUNGEON_MARTIN,
    SCENE_PVP_BASIC,
    SCENE_GUILD_BATTLE,
    SCENE_DARK_EYE_EQUIPMENT_FREE_LOW,
    SCENE_DARK_EYE_SOUL_STONE_BLUE,
    SCENE_DARK_EYE_STAR_STONE,
    SCENE_DARK_EYE_RUBY,
    SCENE_INFINITY_TOWER,
    END
  };
  static_assert(STAT_RESISTANCE_SLOW == 25 && SET_1 == 29 && SCENE_GAME == 36 && END == 48);
};

}  // namespace ns_sort
