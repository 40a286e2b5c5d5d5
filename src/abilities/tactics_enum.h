#pragma once
// The constants and enumerations of hero tactics: the actions a list of
// rules belongs to, the targeting and movement types, and the team-wide
// attack and move kinds the player switches during a battle.

namespace ns_tactics {

class tactics_enum {
 public:
  static constexpr int ORDER_COUNT = 5;               // rules kept per action
  static constexpr int SAVE_SLOT_COUNT_DEFAULT = 10;  // save slots after creation
  static constexpr int SAVE_SLOT_COUNT_MAX = 20;

  enum action : int {
    NONE = -1,
    ATTACK = 0,
    SKILL_ATTACK = 1,
    HEAL = 2,
    BUFF = 3,
    DEBUFF = 4,
    MOVE = 5,          // only order 0 is read
    MOVE_DEFENSE = 6,  // only order 0 is read
    END = 7
  };

  // Values without gaps; `NONE` is 0 here ("no rule").
  struct type_holder {
    enum type : int {
      NONE = 0,
      ATTACK_HIGH,
      ATTACK_LOW,
      DEFENSE_HIGH,
      DEFENSE_LOW,
      SKILL_ATTACK_HIGH,
      SKILL_ATTACK_LOW,
      SKILL_DEFENSE_HIGH,
      SKILL_DEFENSE_LOW,
      HP_HIGH,
      HP_LOW,
      DPS_HIGH,
      DPS_LOW,
      RANGE_SHORT,
      RANGE_LONG,
      POS_GROUND,
      POS_SKY,
      UNIT_MONSTER_NORMAL,
      UNIT_MONSTER_BOSS,
      UNIT_HERO_ATTACK,
      UNIT_HERO_MAGIC,
      UNIT_HERO_DEFENSE,
      UNIT_HERO_BUFF,
      UNIT_HERO_SUMMON,
      UNIT_HERO_SPECIAL,
      MOVE_FORMATION,
      MOVE_SQUAD,
      MOVE_CHARGE,
      MOVE_DEFENSE_LINE,
      MOVE_DEFENSE_LINE_OVER,
      CURRENT_ATTACK_TARGET,
      MYSELF,
      UNIT_SOLDIER_ALL,
      UNIT_HERO_ALL,
      UNIT_MONSTER_ALL,
      HP_CURRENT_HIGH,
      HP_CURRENT_LOW,
      UNIT_GAME_OBJ_ALL,
      UNIT_GAME_OBJ_LINE,
      UNIT_GAME_OBJ_TOWER_UP,
      UNIT_GAME_OBJ_TOWER_DOWN,
      UNIT_GAME_OBJ_BLACK_BALL,
      UNIT_GAME_OBJ_TOWER,
      MOVE_DEFENSE_CRYSTAL,
      UNIT_HERO_HEAL,
      UNIT_SOLDIER_ATTACK,
      UNIT_SOLDIER_MAGIC,
      UNIT_SOLDIER_DEFENSE,
      UNIT_SOLDIER_BUFF,
      UNIT_SOLDIER_SUMMON,
      UNIT_SOLDIER_SPECIAL,
      UNIT_SOLDIER_HEAL,
      END
    };
  };
  using type = type_holder::type;

  struct all_attack_holder {
    enum all_attack_type : int {
      NONE = -1,
      UNIT = 0,  // every hero follows its own ATTACK rules
      ATTACK_GROUND = 1,
      ATTACK_SKY = 2,
      ATTACK_SHORT = 3,
      ATTACK_LONG = 4,
      ATTACK_BOSS = 5,
      ATTACK_TOWER = 6,       // offense only
      ATTACK_BLACK_BALL = 7,  // offense only
      DEFAULT = 8,            // ordinary target finding
      END = 9
    };
  };
  using all_attack_type = all_attack_holder::all_attack_type;

  struct all_move_holder {
    enum all_move_type : int {
      NONE = -1,
      UNIT = 0,  // every hero follows its own MOVE rules
      CHARGE = 1,
      SQUAD = 2,
      FORMATION = 3,
      DEFENSE_LINE = 4,       // defence only
      DEFENSE_LINE_OVER = 5,  // defence only
      DEFENSE_CRYSTAL = 6,    // defence only
      DEFAULT = 7,            // ordinary movement
      END = 8
    };
  };
  using all_move_type = all_move_holder::all_move_type;

  struct save_holder {
    enum save_type : int { SAVE = 0, LOAD = 1 };
  };
  using save_type = save_holder::save_type;
};

}  // namespace ns_tactics
