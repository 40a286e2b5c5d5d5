/*
 * Answers the questions of the reserved-list builders by passing them on. Kind facts go to the
 * shared unit and monster managers and are the same for either side, while records come from the
 * lists given at construction or, for soldiers, from the shared links. Whatever the source, a
 * refusal reaches the builder as a null record, so builders have one failure case to test.
 */
#include "battle/sides/reserved_record_lists.h"

#include <optional>

#include "battle/sides/team_make_links.h"
#include "heroes/hero_lists.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"
#include "units/monster_mgr.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

using record = reserved_record_maker::record;

// Hero lists return their record by value in an optional. It is moved to the heap here so that
// heroes travel as the same owning pointer as other records; an empty optional becomes null.
record hero_record(std::optional<ns_unit::hero::hero_make_data> in_made) {
  if (!in_made) return nullptr;
  return std::make_unique<ns_unit::hero::hero_make_data>(std::move(*in_made));
}

}  // namespace

bool reserved_record_lists::has_kind(unit_type in_type, int32_t in_index) const {
  // Only the presence of the row counts; the pointer is not kept.
  return ns_unit::unit_mgr::instance().get_unit_local_data(in_type, in_index) != nullptr;
}

bool reserved_record_lists::is_boss(unit_type in_type, int32_t in_index) const {
  return ns_unit::unit_mgr::instance().is_boss(in_type, in_index);
}

bool reserved_record_lists::is_tanker(unit_type in_type, int32_t in_index) const {
  return ns_unit::unit_mgr::instance().is_tanker(in_type, in_index);
}

bool reserved_record_lists::is_dwarf(int32_t in_monster_index) const {
  return ns_unit::monster::monster_mgr::is_dwarf(in_monster_index);
}

bool reserved_record_lists::is_enable_move(unit_type in_type, int32_t in_index) const {
  return ns_unit::unit_mgr::instance().is_enable_move(in_type, in_index);
}

bool reserved_record_lists::is_boss_ingredient_monster(int32_t in_monster_index) const {
  const auto data = ns_unit::monster::monster_mgr::instance().get_data(in_monster_index);
  // A monster without a row answers false, the same as a row whose ingredient index is -1.
  return data != nullptr && data->boss_ingredient_index() != -1;
}

record reserved_record_lists::game_obj(int32_t in_index, int32_t in_lv, int32_t in_squad_id) {
  // The lists are borrowed raw pointers that may be null, and they must outlive this object.
  if (args_.game_obj_list == nullptr) return nullptr;
  return args_.game_obj_list->make_data(in_index, in_lv, in_squad_id);
}

record reserved_record_lists::game_obj_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor,
                                             int32_t in_floor_max) {
  // The tower id and both floor numbers are passed on unchecked, so their limits are up to the
  // caller and the list.
  if (args_.game_obj_list == nullptr) return nullptr;
  return args_.game_obj_list->make_tower_data(in_index, in_lv, in_tower_id, in_floor, in_floor_max);
}

record reserved_record_lists::monster(int32_t in_index, int32_t in_lv) {
  if (args_.monster_list == nullptr) return nullptr;
  return args_.monster_list->make_normal_data(in_index, in_lv, -1);
}

record reserved_record_lists::monster_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) {
  if (args_.monster_list == nullptr) return nullptr;
  return args_.monster_list->make_tower_data(in_index, in_lv, in_tower_id, in_floor);
}

record reserved_record_lists::hero_grown(int32_t in_hero_index, int32_t in_lv) {
  if (args_.hero_list == nullptr) return nullptr;
  // The level comes from the caller here, whereas hero_owned passes none and leaves it to the
  // list.
  return hero_record(args_.hero_list->make_data(in_hero_index, in_lv));
}

record reserved_record_lists::hero_tower(int32_t in_hero_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) {
  // Only the enemy stands heroes on towers.
  auto* enemy = dynamic_cast<ns_unit::hero::enemy_hero_list*>(args_.hero_list);
  // The cast gives null both for a missing list and for a list of another type, so this one test
  // covers the two cases.
  if (enemy == nullptr) return nullptr;
  return hero_record(enemy->make_tower_data(in_hero_index, in_lv, in_tower_id, in_floor));
}

record reserved_record_lists::hero_owned(int32_t in_hero_index) {
  if (args_.hero_list == nullptr) return nullptr;
  return hero_record(args_.hero_list->make_data(in_hero_index, true, false, -1));
}

record reserved_record_lists::soldier_normal(const soldier_record_args& in_args) {
  // Calling an empty std::function throws, so the link is tested first and an unset one makes no
  // record. It is looked up on each call, so a link set after this object was built is still used.
  const auto& make = team_make_links::instance().make_soldier_normal_data;
  return make ? make(args_.team, in_args) : nullptr;
}

record reserved_record_lists::soldier_tower(int32_t in_soldier_index, int32_t in_lv, int32_t in_tower_id,
                                            int32_t in_floor) {
  // The same rule as in soldier_normal, through a separate link: one of the two can be set while
  // the other still yields null.
  const auto& make = team_make_links::instance().make_soldier_tower_data;
  return make ? make(args_.team, in_soldier_index, in_lv, in_tower_id, in_floor) : nullptr;
}

}  // namespace ns_team
