/*
 * Turns an attack choice into a new attack object owned by the caller. The object keeps a plain
 * pointer to its unit, so it must not be used after the unit is gone.
 */
#include "combat/unit_attack_factory.h"

#include "combat/unit_attack_defense.h"
#include "combat/unit_attack_make_kinds.h"
#include "combat/unit_attack_multi.h"
#include "combat/util_attack_make.h"

namespace ns_unit {

std::unique_ptr<unit_attack_base> unit_attack_factory::make(const unit_attack_choice& in_choice, unit& io_unit) {
  using k = unit_attack_kind;
  switch (in_choice.kind) {
    // Interval, range and count matter just for NORMAL and MULTI; the summoning kinds start from
    // constants of their own classes.
    case k::NORMAL:
      return std::make_unique<unit_attack_normal>(io_unit, in_choice.attack_interval);
    case k::MULTI:
      return std::make_unique<unit_attack_multi>(io_unit, in_choice.attack_interval, in_choice.range,
                                                 in_choice.count);
    case k::DEFENSE:
      return std::make_unique<unit_attack_defense>(io_unit);
    case k::MAKE_SLIME:
      return std::make_unique<unit_attack_make_slime>(io_unit);
    case k::MAKE_SKELETON:
      return std::make_unique<unit_attack_make_skeleton>(io_unit);
    case k::MAKE_MONSTER_NORMAL_RANDOM:
      return std::make_unique<unit_attack_make_monster_normal_random>(io_unit);
    case k::MAKE_MARTIN_RANDOM:
      return std::make_unique<unit_attack_make_martin_random>(io_unit);
    // NONE and values without a case end here, so callers of make and make_for have to test for
    // null.
    default:
      return nullptr;
  }
}

std::unique_ptr<unit_attack_base> unit_attack_factory::make_for(unit& io_unit) {
  return make(util_attack_make().choose_unit_attack(&io_unit), io_unit);
}

}  // namespace ns_unit
