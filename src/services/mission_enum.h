#pragma once
// The leveled missions' indexes and how a report changes a counter.
#include <cstdint>

namespace ns_mission::mission {

struct mission_enum {
  enum index : int32_t {
    NONE = -1,
    HERO_PICK = 0,
    SOLDIER_BUY = 1,
    CARD_PICK = 2,
    EQUIPMENT_PICK = 3,
    HERO_STAR_ADD = 4,
    HERO_AWAKENING = 5,
    HERO_TRANSCEDENCE = 6,
    SOLDIER_JOB_CHANGE = 7,
    SOLDIER_TRANSCEDENCE = 8,
    EQUIPMENT_DISASSMBLE = 9,
    EQUIPMENT_GRADE_A_DISASSEMBLE = 10,
    EQUIPMENT_REINFORCEMENT = 11,
    EQUIPMENT_GRADE_A_REINFORCEMENT = 12,
    CARD_REINFORCEMENT = 13,
    CARD_DISASSEMBLE = 14,
    MONSTER_CARD_REINFORCEMENT = 15,
    MONSTER_CARD_DISASSEMBLE = 16,
    GUILD_BATTLE_WIN = 17,
    PVP_BASIC_WIN = 18,
    MONSTER_HUNT_ASMO = 19,
    MONSTER_HUNT_UMPARU = 20,
    MONSTER_HUNT_MAHOM = 21,
    MONSTER_HUNT_DURAN = 22,
    MONSTER_HUNT_RUGANI = 23,
    MONSTER_HUNT_RAGUUL = 24,
    MONSTER_HUNT_MARTIN_KING = 25,
    MONSTER_HUNT_SKELETON_KING = 26,
    MONSTER_HUNT_GRUUL = 27,
    MONSTER_HUNT_KUMA = 28,
    MONSTER_HUNT_MELISA = 29,
    MONSTER_HUNT_MELISA_RUIN = 30,
    MONSTER_HUNT_BEAST = 31,
    MONSTER_HUNT_GUESDE = 32,
    MONSTER_HUNT_NABRI = 33,
    MONSTER_HUNT_LANCER = 34,
    MONSTER_HUNT_LEMA = 35,
    MONSTER_HUNT_BULKA = 36,
    MONSTER_HUNT_WOOM = 37,
    MONSTER_HUNT_WOLF = 38,
    MONSTER_HUNT_ADOON = 39,
    MONSTER_HUNT_DEKOO = 40,
    CAFE = 41,
    FB = 42,
    FLAG = 43,
    INFINITY_TOWER_CLEAR = 44,
    END = 45,
  };
  enum add_type : int32_t { ADD = 0, SET = 1 };
};

}  // namespace ns_mission::mission

namespace ns_mission::daily {

struct mission_daily_enum {
  enum index : int32_t {
    NONE = -1,
    STAGE_CLEAR = 0,
    DUNGEON_PLAY = 1,
    PVP_BASIC_PLAY = 2,
    STAGE_CLEAR_2 = 3,
    HERO_PICK = 4,
    END = 5,
  };
};

}  // namespace ns_mission::daily
