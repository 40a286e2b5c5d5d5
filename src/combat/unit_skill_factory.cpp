/*
 * Turns a chosen skill kind into the object that plays it, runs a unit's own skill, and gathers
 * what the skill tables say of a skill index. Building goes through two switches: the summoning
 * and transforming kinds first, since they alone take the delay flag, then the rest, with the
 * plain kind as the fallback. Using a skill goes from the unit's skill index to the table row,
 * then to a use record, then to `util_skill`. Nothing is kept here between calls.
 */
#include "combat/unit_skill_factory.h"

#include "combat/skill_mgr.h"
#include "combat/skill_obj_mgr.h"
#include "combat/unit_skill_active.h"
#include "combat/unit_skill_make_kinds.h"
#include "combat/unit_skill_revival.h"
#include "combat/unit_skill_bleeding_volley_floor.h"
#include "combat/unit_skill_transform.h"
#include "combat/util_skill.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using kind = unit_skill_kind;

// The summoning and transforming kinds; none for the others.
std::unique_ptr<unit_skill_abstract> make_summon(unit_skill_kind in_kind, unit& in_unit, bool in_need_delay) {
  unit* owner = &in_unit;
  const bool delay = in_need_delay;
  switch (in_kind) {
    case kind::MAKE_SLIME_HEDGEHOG: return std::make_unique<unit_skill_make_slime_hedgehog>(owner, delay);
    case kind::MAKE_GHOST: return std::make_unique<unit_skill_make_ghost>(owner, delay);
    case kind::MAKE_MARTIN_MINI: return std::make_unique<unit_skill_make_martin_mini>(owner, delay);
    case kind::MAKE_SWORD_SPIRIT: return std::make_unique<unit_skill_make_sword_spirit>(owner, delay);
    case kind::MAKE_DWARF: return std::make_unique<unit_skill_make_dwarf>(owner, delay);
    case kind::MAKE_POBI_GHOST: return std::make_unique<unit_skill_make_pobi_ghost>(owner, delay);
    case kind::MAKE_SKELETON_ARCHER: return std::make_unique<unit_skill_make_skeleton_archer>(owner, delay);
    case kind::MAKE_BOSS_RANDOM: return std::make_unique<unit_skill_make_boss_random>(owner, delay);
    case kind::MAKE_SLIME_RANDOM: return std::make_unique<unit_skill_make_slime_random>(owner, delay);
    case kind::MAKE_HERO_RANDOM: return std::make_unique<unit_skill_make_hero_random>(owner, delay);
    case kind::TRANSFORM_HERO: return std::make_unique<unit_skill_transform_hero>(owner, delay);
    case kind::TRANSFORM_BOSS: return std::make_unique<unit_skill_transform_boss>(owner, delay);
    // Null means "not one of these", and `make` then goes on to its own switch. A summoning kind
    // left out here would quietly end up as a plain skill.
    default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<unit_skill_abstract> unit_skill_factory::make(unit_skill_kind in_kind, unit& in_unit,
                                                               int32_t in_skill_index, bool in_need_delay) {
  // A non-null answer settles the kind, so the second switch does not repeat the summoning cases.
  if (auto summon = make_summon(in_kind, in_unit, in_need_delay)) return summon;
  unit* owner = &in_unit;
  switch (in_kind) {
    // Kinds that can stand for several skills get the caller's index; those built from the owner
    // alone ignore it.
    case kind::REVIVAL_ONE: return std::make_unique<unit_skill_revival_one>(owner, in_skill_index);
    case kind::REVIVAL_ONE_AND_DEAD: return std::make_unique<unit_skill_revival_one_and_dead>(owner);
    case kind::BERSERKER_BLEEDING: return std::make_unique<unit_skill_berserker_bleeding>(owner);
    case kind::UNIQUE_SOLDIER_ROBIN: return std::make_unique<unit_skill_unique_soldier_robin>(owner);
    case kind::STAGE_PASS_INFINITY_TOWER: return std::make_unique<unit_skill_stage_pass_infinity_tower>(owner);
    case kind::ACTIVE_BUT_PASSIVE: return std::make_unique<unit_skill_active_but_passive>(owner, in_skill_index);
    case kind::ACTIVE: return std::make_unique<unit_skill_active>(owner, in_skill_index);
    // A kind without a case becomes a plain skill, so callers get an object for every value.
    default: return std::make_unique<unit_skill_plain>(owner, in_skill_index);
  }
}

bool unit_skill_factory::use_own_skill(unit& io_unit) {
  // Checked first because the target type is read from the data further down.
  if (io_unit.data() == nullptr) return false;
  // The row stays in a local so that the raw pointer handed to the record builder is valid during
  // the call.
  const auto skill = ns_skill::skill_mgr::get_data(io_unit.skill_index());
  auto record =
      ns_skill_obj::skill_obj_mgr::instance().record_builder().make_skill_effect_data(&io_unit, skill.get(), true);
  if (!record) return false;
  // Only an answer of exactly 1 counts as a use.
  return util_skill::instance().use_skill(&io_unit, std::move(record), io_unit.data()->skill_data().target_type,
                                          false) == 1;
}

std::optional<unit_skill_facts> unit_skill_factory::skill_facts(int32_t in_skill_index) {
  using mgr = ns_skill::skill_mgr;
  // A negative index is answered without asking the table.
  const auto row = in_skill_index < 0 ? nullptr : mgr::get_data(in_skill_index);
  if (!row) return std::nullopt;
  unit_skill_facts facts;
  facts.is_active_but_passive = mgr::is_active_but_passive(in_skill_index, false);
  // The same question is asked with the wider flag only after the narrow one said no, so at most
  // one of the two facts is true.
  facts.is_stage_pass = !facts.is_active_but_passive && mgr::is_active_but_passive(in_skill_index, true);
  facts.is_active = mgr::is_active_skill(row.get());
  facts.is_multi = mgr::is_multi_skill(in_skill_index);
  facts.is_use_one_time = mgr::is_use_one_time(in_skill_index);
  facts.is_direct_start = mgr::is_direct_start(in_skill_index);
  facts.is_action_attack = mgr::is_action_type_attack(in_skill_index);
  return facts;
}

}  // namespace ns_unit
