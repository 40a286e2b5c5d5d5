/*
 * Sorts objects into groups by unit type and index together. The overloads taking a unit answer
 * false for null and otherwise pass its numbers on, so both forms agree.
 */
#include "units/game_obj_kinds.h"

#include "units/unit.h"

namespace ns_unit::game_obj {

bool game_obj_kinds::is_defense_obj(int32_t in_unit_type, int32_t in_index) {
  // The type comes first because an index has meaning only within its type: 0 is the crystal only
  // for GAME_OBJ.
  if (in_unit_type != unit_enum::GAME_OBJ) return false;
  switch (in_index) {
    case e::CRYSTAL: case e::DEFENSE_LINE: case e::DEFENSE_TOWER_UP: case e::DEFENSE_TOWER_DOWN:
    case e::BLACK_BALL: case e::DEFENSE_TOWER_BALL_UP: case e::DEFENSE_TOWER_BALL_DOWN: case e::DEFENSE_CUBE:
    case e::DARK_EYE:
      return true;
    // The two DEFENSE_TOWER_MONSTER kinds and DEFENSE_BALL end up here despite their names.
    default:
      return false;
  }
}

bool game_obj_kinds::is_defense_obj(const unit* in_unit) {
  return in_unit != nullptr && is_defense_obj(in_unit->unit_type(), in_unit->index());
}

bool game_obj_kinds::is_defense_tower(int32_t in_unit_type, int32_t in_index) {
  return is_defense_tower_normal(in_unit_type, in_index) ||
         is_exact_type(in_unit_type, in_index, e::DEFENSE_TOWER_BALL_UP) ||
         is_exact_type(in_unit_type, in_index, e::DEFENSE_TOWER_BALL_DOWN);
}

bool game_obj_kinds::is_defense_tower(const unit* in_unit) {
  return in_unit != nullptr && is_defense_tower(in_unit->unit_type(), in_unit->index());
}

bool game_obj_kinds::is_exact_type(const unit* in_unit, int32_t in_obj_index) {
  return in_unit != nullptr && is_exact_type(in_unit->unit_type(), in_unit->index(), in_obj_index);
}

bool game_obj_kinds::is_tower_sub(const unit* in_unit) {
  // A negative tower id means the unit stands in no tower, whatever its floor says.
  return in_unit != nullptr && in_unit->data() != nullptr && in_unit->tower_id() >= 0 &&
         in_unit->data()->tower_floor_ != 0;
}

}  // namespace ns_unit::game_obj
