/*
 * Decides how a unit attacks and has the matching object built. The choice goes by unit type, then
 * by index for a few heroes and monsters, and otherwise by the normal attack type in the unit's
 * data. The engine link turns the choice into an object.
 */
#include "combat/util_attack_make.h"

#include "combat/hurt_links.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using kind = unit_attack_kind;

namespace hero_index {
constexpr int32_t ANNA = 2, LENA = 5, RIA = 9;
}
namespace monster_index {
constexpr int32_t MARTIN_KING = 47, DWARF = 67, DWARF_DARK = 68, DWARF_RED = 69;
}

}  // namespace

std::shared_ptr<unit_attack_abstract> util_attack_make::make_unit_attack(unit* in_unit) const {
  // Accepts a null unit; the test below then returns before the pointer is dereferenced.
  const unit_attack_choice choice = choose_unit_attack(in_unit);
  const auto& build = hurt_links::instance().make_attack_kind;
  if (!in_unit || choice.kind == kind::NONE || !build) return nullptr;
  return build(choice, *in_unit);
}

unit_attack_choice util_attack_make::choose_unit_attack(const unit* in_unit) const {
  if (!in_unit) return {};
  switch (in_unit->unit_type()) {
    case unit_enum::HERO:
      return make_unit_attack_hero(in_unit->index(), *in_unit);
    case unit_enum::MONSTER:
      return make_unit_attack_monster(in_unit->index(), *in_unit);
    // Soldiers and objects have no exceptions by index and go straight to their data.
    case unit_enum::SOLDIER:
    case unit_enum::GAME_OBJ:
      return make_unit_attack_common(in_unit);
    default:
      return {};
  }
}

unit_attack_choice util_attack_make::make_unit_attack_hero(int32_t in_hero_index, const unit& in_unit) const {
  switch (in_hero_index) {
    case hero_index::ANNA:
      return {kind::MAKE_MONSTER_NORMAL_RANDOM};
    case hero_index::RIA:
      return {kind::MAKE_SKELETON};
    case hero_index::LENA:
      return {kind::MAKE_SLIME};
    // Heroes not named above attack by their data, so a new exception needs only its own case.
    default:
      return make_unit_attack_common(&in_unit);
  }
}

unit_attack_choice util_attack_make::make_unit_attack_monster(int32_t in_monster_index, const unit& in_unit) const {
  switch (in_monster_index) {
    case monster_index::MARTIN_KING:
      return {kind::MAKE_MARTIN_RANDOM};
    case monster_index::DWARF:
    case monster_index::DWARF_DARK:
    case monster_index::DWARF_RED:
      return {kind::DEFENSE};
    default:
      return make_unit_attack_common(&in_unit);
  }
}

// UNIT2 gives a multi attack with count 2 and the data's range offset; RANGE keeps that offset but
// takes MULTI_COUNT_ALL; ALL also puts -1 in place of the offset. Other types give a normal
// attack, and a unit without data gets the default choice.
unit_attack_choice util_attack_make::make_unit_attack_common(const unit* in_unit) const {
  if (!in_unit || !in_unit->data()) return {};
  const unit_data& data = *in_unit->data();
  switch (data.normal_attack_type()) {
    case unit_enum::normal_attack_type::UNIT2:
      return {kind::MULTI, 0.0f, data.range_offset(), 2};
    case unit_enum::normal_attack_type::RANGE:
      return {kind::MULTI, 0.0f, data.range_offset(), MULTI_COUNT_ALL};
    case unit_enum::normal_attack_type::ALL:
      return {kind::MULTI, 0.0f, -1.0f, MULTI_COUNT_ALL};
    default:
      return {kind::NORMAL, 0.0f};
  }
}

}  // namespace ns_unit
