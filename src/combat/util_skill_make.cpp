/*
 * Turns a skill index into a unit skill kind and has the object built through the constructor link
 * in skill_use_links. make_unit_skill asks choose_kind first, so the link is called only with a
 * kind that is already settled. The class holds no data of its own, but the link has to be set
 * before an object can be made.
 */
#include "combat/util_skill_make.h"

#include "combat/skill_mgr.h"
#include "combat/skill_use_links.h"

namespace ns_unit {

namespace {

using idx = ns_skill::skill_enum::index;
using kind = unit_skill_kind;

struct kind_row {
  idx skill;
  kind made;
};

// A skill listed here gets its kind by index alone, ahead of the tests in choose_kind.
constexpr kind_row SPECIAL_KINDS[] = {
    {idx::MAKE_SLIME_HEDGEHOG, kind::MAKE_SLIME_HEDGEHOG}, {idx::REVIVAL_ONE, kind::REVIVAL_ONE},
    {idx::MAKE_GHOST, kind::MAKE_GHOST},                   {idx::MAKE_MARTIN_MINI, kind::MAKE_MARTIN_MINI},
    {idx::MAKE_SWORD_SPIRIT, kind::MAKE_SWORD_SPIRIT},     {idx::BERSERKER_BLEEDING, kind::BERSERKER_BLEEDING},
    {idx::MAKE_DWARF, kind::MAKE_DWARF},                   {idx::MAKE_POBI_GHOST, kind::MAKE_POBI_GHOST},
    {idx::MAKE_SKELETON_ARCHER, kind::MAKE_SKELETON_ARCHER}, {idx::MAKE_BOSS_RANDOM, kind::MAKE_BOSS_RANDOM},
    {idx::MAKE_SLIME_RANDOM, kind::MAKE_SLIME_RANDOM},     {idx::REVIVAL_ONE_AND_DEAD, kind::REVIVAL_ONE_AND_DEAD},
    {idx::UNIQUE_SOLDIER_ROBIN, kind::UNIQUE_SOLDIER_ROBIN}, {idx::TRANSFORM_HERO, kind::TRANSFORM_HERO},
    {idx::TRANSFORM_BOSS, kind::TRANSFORM_BOSS},           {idx::MAKE_HERO_RANDOM, kind::MAKE_HERO_RANDOM},
    {idx::STAGE_PASS_INFINITY_TOWER, kind::STAGE_PASS_INFINITY_TOWER},
};

}  // namespace

util_skill_make& util_skill_make::instance() {
  static util_skill_make make;
  return make;
}

std::optional<unit_skill_kind> util_skill_make::choose_kind(int32_t in_skill_index) {
  const auto row = in_skill_index == -1 ? nullptr : ns_skill::skill_mgr::get_data(in_skill_index);
  if (!row) return std::nullopt;
  // The order decides: a listed skill keeps its own kind even if it would also pass the tests
  // below, and ABSTRACT is left for a skill with a row that matches nothing.
  for (const kind_row& special : SPECIAL_KINDS)
    if (static_cast<int32_t>(special.skill) == in_skill_index) return special.made;
  if (ns_skill::skill_mgr::is_active_but_passive(in_skill_index, true)) return kind::ACTIVE_BUT_PASSIVE;
  if (ns_skill::skill_mgr::is_active_skill(row.get()) && ns_skill::skill_mgr::is_target_need(row->action_type()))
    return kind::ACTIVE;
  return kind::ABSTRACT;
}

std::unique_ptr<unit_skill_abstract> util_skill_make::make_unit_skill(unit* in_unit, int32_t in_skill_index,
                                                                      bool in_need_delay) const {
  const auto made = in_unit ? choose_kind(in_skill_index) : std::nullopt;
  const skill_use_links& links = skill_use_links::instance();
  // A null unit, an index without a kind and an unset link all end in a null pointer, so callers
  // must test the result.
  if (!made || !links.make_unit_skill) return nullptr;
  return links.make_unit_skill(*made, *in_unit, in_skill_index, in_need_delay);
}

}  // namespace ns_unit
