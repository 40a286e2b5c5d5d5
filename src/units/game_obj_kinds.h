/*
 * Stateless checks that the battle code can call with plain numbers or with a unit pointer. The
 * single-kind checks on a unit all lead to is_exact_type, so the rules for type, index and null
 * are kept in one place.
 */
#pragma once
// Which battlefield objects the battle code treats specially, by unit type
// and object index: defence objects, towers, the line, the crystal.
#include <cstdint>

#include "frame/battle_enums.h"
#include "units/game_obj_enum.h"

namespace ns_unit {
// Declared only, so this header does not pull in the unit class; functions that read a unit are
// therefore defined in the source file.
class unit;
}

namespace ns_unit::game_obj {

class game_obj_kinds {
 public:
  using e = game_obj_enum;
  static bool is_defense_obj(int32_t in_unit_type, int32_t in_index);
  static bool is_defense_obj(const unit* in_unit);
  static bool is_defense_tower(int32_t in_unit_type, int32_t in_index);
  static bool is_defense_tower(const unit* in_unit);
  // Narrower than is_defense_tower, which also accepts the two ball towers.
  static bool is_defense_tower_normal(int32_t in_unit_type, int32_t in_index) {
    return is_exact_type(in_unit_type, in_index, e::DEFENSE_TOWER_UP) ||
           is_exact_type(in_unit_type, in_index, e::DEFENSE_TOWER_DOWN);
  }
  static bool is_exact_type(int32_t in_unit_type, int32_t in_index, int32_t in_obj_index) {
    // The last test keeps NONE from matching itself: -1 equals -1 but names no object.
    return in_unit_type == unit_enum::GAME_OBJ && in_index == in_obj_index && in_index >= 0;
  }
  static bool is_exact_type(const unit* in_unit, int32_t in_obj_index);
  static bool is_defense_line(const unit* in_unit) { return is_exact_type(in_unit, e::DEFENSE_LINE); }
  static bool is_crystal(const unit* in_unit) { return is_exact_type(in_unit, e::CRYSTAL); }
  static bool is_black_ball(const unit* in_unit) { return is_exact_type(in_unit, e::BLACK_BALL); }
  static bool is_dark_eye(const unit* in_unit) { return is_exact_type(in_unit, e::DARK_EYE); }
  static bool is_defense_cube(const unit* in_unit) { return is_exact_type(in_unit, e::DEFENSE_CUBE); }
  // Looks at the index alone, so the caller must already know that it belongs to a battlefield
  // object.
  static bool is_tanker(int32_t in_index) { return in_index == e::GHOST; }
  // A root carries its own id as tower id. The sign test keeps a pair of -1 values from passing as
  // one.
  static bool is_tower_root(int32_t in_id, int32_t in_tower_id) { return in_id >= 0 && in_id == in_tower_id; }
  // Stands in a tower on a floor other than 0.
  static bool is_tower_sub(const unit* in_unit);
};

}  // namespace ns_unit::game_obj
