/*
 * Fills a monster row from its json record, then adds direction, ghost and revival settings the
 * record lacks. The base info and base stats must be set first, because the last three steps look
 * at the index and write through base_stat(). A row without base stats skips those steps and still
 * loads.
 */
#include "units/monster_data.h"

#include <string>

#include "engine/diagnostics.h"

namespace ns_unit::monster {

namespace {

constexpr const char* TABLE_TAG = "monster data";

// END itself is out of range. A record without the key keeps -1, which is NONE and passes without
// a report, while a value such as 9 is reported and becomes NONE.
monster_enum::type checked_type(int32_t in_value, int32_t in_row) {
  using type = monster_enum::type;
  if (in_value >= static_cast<int32_t>(type::NONE) && in_value < static_cast<int32_t>(type::END))
    return static_cast<type>(in_value);
  engine::report(TABLE_TAG, "row " + std::to_string(in_row) + ": key \"t\" has " + std::to_string(in_value) +
                                ", out of range; using -1");
  return type::NONE;
}

// The monsters whose artwork faces right.
bool faces_right(int32_t in_index) {
  using e = monster_enum;
  switch (in_index) {
    case e::DARK_KNIGHT: case e::SKELETON_MACE: case e::SKELETON_SNIPER: case e::SKELETON_SNIPER_S: case e::DWARF:
    case e::DWARF_DARK: case e::DWARF_RED: case e::SKELETON_BOMB: case e::DARK_MOMO:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool monster_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  set_base_info(in_data);
  set_base_stat(in_data);
  set_stat_ratio(*in_data);
  type_ = checked_type(in_data->t, in_data->i);
  boss_ingredient_index_ = in_data->b_i;
  passive_skill_index_ = in_data->psk_i;
  passive_skill_ratio_ = in_data->psk_r;
  passive_skill_probability_ = in_data->psk_p;
  passive_skill_duration_ = in_data->psk_d;
  passive_skill_target_type_ = in_data->psk_t_t;
  set_dir();
  set_ghost_enable();
  set_revival_enable();
  return true;
}

// Monsters outside the faces_right list face left, so new artwork facing right needs its index
// added there.
void monster_data::set_dir() {
  if (base_stat() != nullptr)
    base_stat()->default_dir = faces_right(index()) ? unit_enum::dir::RIGHT : unit_enum::dir::LEFT;
}

void monster_data::set_ghost_enable() {
  if (base_stat() != nullptr) base_stat()->is_ghost_enable = monster_index() != monster_enum::ASMO;
}

void monster_data::set_revival_enable() {
  if (base_stat() != nullptr) base_stat()->is_revival_enable = monster_index() != monster_enum::ASMO;
}

}  // namespace ns_unit::monster
