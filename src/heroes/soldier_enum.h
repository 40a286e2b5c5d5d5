/*
 * Gathers the numbers the soldier rules share as compile-time constants in one class. The enums
 * are unscoped, so their values convert to int freely, while a number from a table needs a
 * static_cast to come back. Both fix int as the underlying type, which keeps that cast defined
 * even for a number without a name.
 */
#pragma once
// The soldier kinds (the table key), their types and every fixed number of
// the soldier rules.
#include "ui/pic_enums.h"

namespace ns_unit::soldier {

class soldier_enum {
 public:
  // Values run without gaps from 0 to 48, so END is also the number of kinds. END is written out
  // by hand and has to be raised when a kind is appended.
  enum index : int {
    NONE = -1,
    INFANTRY = 0, KNIGHT = 1, MACE = 2, ASSASSIN = 3, AILA = 4, LILY = 5, SEREN = 6, DARK_KNIGHT = 7,
    RICH = 8, LAPON = 9, DUKE = 10, GAIL = 11, PRIN = 12, SYLVIA = 13, ARCHER = 14, ROBIN = 15,
    JADEN = 16, POCHI = 17, THIEF = 18, ASSASSIN_H = 19, DARK_KNIGHT_H = 20, SNIPER = 21, SNIPER_H = 22,
    KNIGHT_H = 23, MACE_H = 24, INFANTRY_S = 25, KNIGHT_S = 26, KNIGHT_H_S = 27, ARCHER_S = 28,
    SNIPER_S = 29, SNIPER_H_S = 30, MACE_S = 31, MACE_H_S = 32, THIEF_S = 33, ASSASSIN_S = 34,
    ASSASSIN_H_S = 35, DARK_KNIGHT_S = 36, DARK_KNIGHT_H_S = 37, SHOOTER = 38, SHOOTER_H = 39,
    SHOOTER_S = 40, SHOOTER_H_S = 41, LAVIEN = 42, MOMO = 43, MUMU = 44, PUMKY = 45, DREN = 46,
    NOAH = 47, JOY = 48,
    END = 49,
  };
  // The TYPE_ prefix is needed: both enums put their names into the class scope, where a second
  // NONE or END would not compile.
  enum type : int { TYPE_NONE = -1, NORMAL = 0, SPECIAL = 1, TYPE_END = 2 };

  static constexpr int EXP_BASE = 20;
  static constexpr int EXP_INC = 24;
  static constexpr int JOB_CHANGE_LV_TREE1 = 30;
  static constexpr int JOB_CHANGE_LV_TREE2 = 50;
  // The caps of depths 0 and 1, 30 and 50, equal the two job change levels above; keep the pairs
  // in step.
  static constexpr int MAX_LV_JOB_TREE_0 = 30;
  static constexpr int MAX_LV_JOB_TREE_1 = 50;
  static constexpr int MAX_LV_JOB_TREE_2 = 70;
  static constexpr int STAT_RANGE_ATK = 4;
  static constexpr int STAT_RANGE_SKILL_ATK = 4;
  static constexpr int STAT_RANGE_DEF = 4;
  static constexpr int STAT_RANGE_SKILL_DEF = 4;
  static constexpr int STAT_RANGE_ATK_INC = 5;
  static constexpr int STAT_RANGE_SKILL_ATK_INC = 5;
  static constexpr int STAT_RANGE_DEF_INC = 5;
  static constexpr int STAT_RANGE_SKILL_DEF_INC = 5;
  static constexpr int STAT_RANGE_HP = 150;
  static constexpr int STAT_RANGE_HP_INC = 100;
  static constexpr float SELL_RATIO = 0.6f;
  static constexpr int TRANSCEDENCE_MAX = 2;
  static constexpr int MAX_LV_ADD_USING_TRANSCEDENCE = 10;
  static constexpr float TRANSCEDENCE_BUFF_RATIO = 0.07f;
  static constexpr ns_goods::goods_enum::goods_type GOODS_TYPE_TRANSCEDENCE = ns_goods::goods_enum::RUBY;
  static constexpr int UPGRADE_INGREDIENT_INDEX_TRANSCEDENCE = 2;  // upgrade ingredient A
  static constexpr index TUTO_BUY_SOLDIER_INDEX = INFANTRY;
  // From 100 to 300 in steps of 20 makes ten enlargements.
  static constexpr int DEFAULT_INVENTORY_COUNT = 100;
  static constexpr int ADD_INVENTORY_COUNT = 20;
  static constexpr int MAX_INVENTORY_COUNT = 300;
  static constexpr ns_goods::goods_enum::goods_type COST_TYPE_INVENTORY_ADD = ns_goods::goods_enum::STAR_STONE;
};

}  // namespace ns_unit::soldier
