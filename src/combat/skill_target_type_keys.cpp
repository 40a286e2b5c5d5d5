/*
 * Finds the language keys for a target type by walking a constant table. The keys are views of
 * string literals, so a result stays valid for the whole run. A type without a row gives nothing,
 * which the description code turns into an empty text. The caller picks the own or enemy key, as
 * the side is not known here.
 */
#include "combat/skill_target_type_keys.h"

#include "frame/battle_enums.h"

namespace ns_skill {

namespace {

// The type is kept as a plain integer because lookups come with the raw number from the unit or
// skill data.
struct key_row {
  int32_t target_type;
  target_type_keys keys;
};

// Keys can't be derived from the enumerator names: HERO_TYPE_ATTACK, for one, uses
// TARGET_TYPE_HERO_ATTACK. The three squad rows repeat one key, so their words are the same for
// both sides. Types that name a single unit, such as SOLDIER_UNIQUE_MUMU, have no row, as their
// text is built from the unit's name.
constexpr key_row ROWS[] = {
    {skill_enum::ALL, {"TARGET_TYPE_ALL", "TARGET_TYPE_ALL_ENEMY"}},
    {skill_enum::GROUND, {"TARGET_TYPE_GROUND", "TARGET_TYPE_GROUND_ENEMY"}},
    {skill_enum::ONE, {"TARGET_TYPE_ONE", "TARGET_TYPE_ONE_ENEMY"}},
    {skill_enum::ALL_EXCEPT_ME, {"TARGET_TYPE_ALL_EXCEPT_ME", "TARGET_TYPE_ALL_EXCEPT_ME_ENEMY"}},
    {skill_enum::GROUND_SHORT, {"TARGET_TYPE_GROUND_SHORT", "TARGET_TYPE_GROUND_SHORT_ENEMY"}},
    {skill_enum::SKY, {"TARGET_TYPE_SKY", "TARGET_TYPE_SKY_ENEMY"}},
    {skill_enum::SHORT, {"TARGET_TYPE_SHORT", "TARGET_TYPE_SHORT_ENEMY"}},
    {skill_enum::ALL_EXCEPT_BOSS, {"TARGET_TYPE_ALL_EXCEPT_BOSS", "TARGET_TYPE_ALL_EXCEPT_BOSS_ENEMY"}},
    {skill_enum::HERO_SHORT_ATTACK_ONE, {"TARGET_TYPE_HERO_SHORT_ATTACK_ONE", "TARGET_TYPE_HERO_SHORT_ATTACK_ONE_ENEMY"}},
    {skill_enum::HERO_SHORT_ATTACK, {"TARGET_TYPE_HERO_SHORT_ATTACK", "TARGET_TYPE_HERO_SHORT_ATTACK_ENEMY"}},
    {skill_enum::HERO_SUMMON_ONE, {"TARGET_TYPE_HERO_SUMMON_ONE", "TARGET_TYPE_HERO_SUMMON_ONE_ENEMY"}},
    {skill_enum::HERO_SUMMON, {"TARGET_TYPE_HERO_SUMMON", "TARGET_TYPE_HERO_SUMMON_ENEMY"}},
    {skill_enum::HERO_TYPE_ATTACK, {"TARGET_TYPE_HERO_ATTACK", "TARGET_TYPE_HERO_ATTACK_ENEMY"}},
    {skill_enum::SQUAD, {"TARGET_TYPE_SQUAD", "TARGET_TYPE_SQUAD"}},
    {skill_enum::SQUAD_ONE, {"TARGET_TYPE_SQUAD_ONE", "TARGET_TYPE_SQUAD_ONE"}},
    {skill_enum::SQUAD_HERO, {"TARGET_TYPE_SQUAD_HERO", "TARGET_TYPE_SQUAD_HERO"}},
    {skill_enum::HERO_TYPE_MAGIC, {"TARGET_TYPE_HERO_MAGIC", "TARGET_TYPE_HERO_MAGIC_ENEMY"}},
    {skill_enum::SOLDIER_NORMAL, {"TARGET_TYPE_SOLDIER_NORMAL", "TARGET_TYPE_SOLDIER_NORMAL_ENEMY"}},
    {skill_enum::SOLDIER_SPECIAL, {"TARGET_TYPE_SOLDIER_SPECIAL", "TARGET_TYPE_SOLDIER_SPECIAL_ENEMY"}},
    {skill_enum::HERO_GROUND, {"TARGET_TYPE_HERO_GROUND", "TARGET_TYPE_HERO_GROUND_ENEMY"}},
    {skill_enum::HERO_TYPE_DEFENSE, {"TARGET_TYPE_HERO_DEFENSE", "TARGET_TYPE_HERO_DEFENSE_ENEMY"}},
    {skill_enum::HERO, {"TARGET_TYPE_HERO", "TARGET_TYPE_HERO_ENEMY"}},
    {skill_enum::SOLDIER, {"TARGET_TYPE_SOLDIER", "TARGET_TYPE_SOLDIER_ENEMY"}},
    {skill_enum::HERO_TYPE_SUB, {"TARGET_TYPE_HERO_SUB", "TARGET_TYPE_HERO_SUB_ENEMY"}},
    {skill_enum::HERO_TYPE_SPECIAL, {"TARGET_TYPE_HERO_SPECIAL", "TARGET_TYPE_HERO_SPECIAL_ENEMY"}},
    {skill_enum::HERO_SKY, {"TARGET_TYPE_HERO_SKY", "TARGET_TYPE_HERO_SKY_ENEMY"}},
    {skill_enum::SKY_ONE, {"TARGET_TYPE_SKY_ONE", "TARGET_TYPE_SKY_ONE_ENEMY"}},
    {skill_enum::GROUND_ONE, {"TARGET_TYPE_GROUND_ONE", "TARGET_TYPE_GROUND_ONE_ENEMY"}},
    {skill_enum::HERO_TYPE_HEAL, {"TARGET_TYPE_HERO_HEAL", "TARGET_TYPE_HERO_HEAL_ENEMY"}},
    {skill_enum::HERO_ONE, {"TARGET_TYPE_HERO_ONE", "TARGET_TYPE_HERO_ONE_ENEMY"}},
};

}  // namespace

// The first match wins, so a second row for the same type would never be reached; otherwise the
// row order is free.
std::optional<target_type_keys> get_target_type_keys(int32_t in_target_type) {
  for (const key_row& row : ROWS)
    if (row.target_type == in_target_type) return row.keys;
  return std::nullopt;
}

}  // namespace ns_skill
