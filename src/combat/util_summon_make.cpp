/*
 * Looks up an ability in a fixed table and builds the summon record from its row. Most rows name
 * their unit directly; two carry a negative marker instead, which make_summon_data replaces with
 * an index drawn through skill_use_links. The table is never changed, so a drawn index lasts only
 * for the record it went into.
 */
#include "combat/util_summon_make.h"

#include "abilities/ability_enum.h"
#include "combat/skill_use_links.h"
#include "frame/battle_enums.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;
constexpr int32_t MONSTER = unit_enum::MONSTER;
constexpr int32_t GAME_OBJ = unit_enum::GAME_OBJ;
// Unit index of the rows whose kind is drawn at each use.
constexpr int32_t RANDOM_NORMAL = -2;
// Both markers differ from -1, which draw gives when its link is not set.
constexpr int32_t RANDOM_BOSS = -3;

// The rows are filled by position, so swapping two of the integer fields would still compile.
struct summon_row {
  int32_t ability;
  int32_t unit_type;
  int32_t unit_index;
  int32_t count;
  int32_t max_count;
  bool is_appear_forward;
};

// The first matching row wins, so each ability should appear once.
constexpr summon_row ROWS[] = {
    {ab::MAKE_MARTIN_BALL_TWO, MONSTER, 76, 2, 2, true},
    {ab::MAKE_MARTIN, MONSTER, 46, 1, 1, true},
    {ab::MAKE_SLIME_KING_ONCE, MONSTER, 29, 1, 1, false},
    {ab::MAKE_SKELETON_KING_ONCE, MONSTER, 48, 1, 1, false},
    {ab::MAKE_SLIME, MONSTER, 20, 1, 4, true},
    {ab::MAKE_MARTIN_MINI_AFTER_HURT, MONSTER, 66, 1, 3, true},
    {ab::SKILL_MAKE_GHOST, GAME_OBJ, 6, 2, 2, true},
    {ab::MAKE_SWORD_SPIRIT, GAME_OBJ, 8, 1, 1, false},
    {ab::MAKE_SKELETON_BOMB, MONSTER, 73, 2, 2, true},
    {ab::MAKE_SKELETON_SKELETON_HIGH, MONSTER, 18, 1, 1, true},
    {ab::MAKE_SKELETON_SKELETON_MAGICIAN, MONSTER, 24, 1, 1, false},
    {ab::MAKE_MONSTER_NORMAL, MONSTER, RANDOM_NORMAL, 1, 4, true},
    {ab::MAKE_MONSTER_BOSS, MONSTER, RANDOM_BOSS, 1, 1, true},
    {ab::MAKE_DWARF, MONSTER, 67, 1, 1, true},
    {ab::MAKE_DWARF_DARK, MONSTER, 68, 1, 1, true},
    {ab::MAKE_DWARF_RED, MONSTER, 69, 1, 1, true},
    {ab::MAKE_SLIME_DARK, MONSTER, 0, 1, 4, true},
    {ab::MAKE_SLIME_BIG, MONSTER, 30, 1, 1, false},
    {ab::MAKE_MARTIN_MINI, MONSTER, 66, 2, 2, true},
    {ab::MAKE_MARTIN_BALL_BIG_TWO, MONSTER, 77, 2, 2, true},
    {ab::MAKE_MARTIN_ONCE, MONSTER, 46, 1, 1, false},
    {ab::MAKE_SLIME_S, MONSTER, 86, 1, 4, true},
};

int32_t draw(const std::function<int32_t()>& in_link) { return in_link ? in_link() : -1; }

}  // namespace

std::optional<unit_summon_data> util_summon_make::make_summon_data(int32_t in_ability_index) const {
  for (const summon_row& row : ROWS) {
    if (row.ability != in_ability_index) continue;
    int32_t index = row.unit_index;
    // For MAKE_MONSTER_NORMAL, -2 becomes the drawn index, say 40, giving a record of unit 40,
    // count 1 and max 4. The boss test below sees the drawn value, so a draw must not return -3.
    if (index == RANDOM_NORMAL) index = draw(skill_use_links::instance().random_normal_monster_index);
    if (index == RANDOM_BOSS) index = draw(skill_use_links::instance().random_boss_index);
    return unit_summon_data(row.unit_type, index, row.count, row.max_count, row.is_appear_forward);
  }
  return std::nullopt;
}

}  // namespace ns_unit
