/*
 * Tries a dead unit first as the defense line and, failing that, as a normal tower. The line path
 * kills the squad; the tower path looks for another listed tower and, finding none, kills the line
 * through in_util. Both end by resetting the side's living units, and no state is kept here.
 */
#include "battle/sides/util_defense_obj.h"

#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"
#include "frame/unit_dead_data.h"
#include "units/game_obj_kinds.h"
#include "units/game_obj_list.h"
#include "units/unit.h"

namespace ns_team {

namespace {
using kinds = ns_unit::game_obj::game_obj_kinds;
using obj = ns_unit::game_obj::game_obj_enum;
}  // namespace

bool util_defense_obj::check_dead_defense_obj(const util_team_base& in_util, const ns_unit::unit_dead_data& in_data) {
  return check_dead_defense_line(in_util, in_data) || check_dead_defense_tower_normal(in_util, in_data);
}

bool util_defense_obj::check_dead_defense_line(const util_team_base& in_util, const ns_unit::unit_dead_data& in_data) {
  if (!kinds::is_exact_type(in_data.unit_type(), in_data.unit_index(), obj::DEFENSE_LINE)) return false;
  // The squad goes first, since the reset below passes over units that are dead by then.
  dead_using_squad_id(in_util, in_data.squad_id());
  in_util.change_state_after_defense_line_dead();
  return true;
}

bool util_defense_obj::check_dead_defense_tower_normal(const util_team_base& in_util,
                                                       const ns_unit::unit_dead_data& in_data) {
  if (!kinds::is_defense_tower_normal(in_data.unit_type(), in_data.unit_index())) return false;
  const team_base* side = in_util.team();
  const ns_unit::unit_list_abstract* objects = side != nullptr ? side->game_obj_list() : nullptr;
  if (objects == nullptr) return false;
  for (int32_t i = 0; i < objects->unit_count(); ++i) {
    const ns_unit::unit* each = in_util.get_unit_using_id(objects->get_unit_id(i));
    // No is_dead test is made: a listed tower that still resolves to a unit keeps the line up, so
    // the fallen one must have left the list by now.
    if (each != nullptr && kinds::is_defense_tower_normal(each->unit_type(), each->index())) return false;
  }
  // -1 accepts any inventory index; without a living line this is false and the side's states are
  // left alone.
  if (!in_util.unit_dead(ns_unit::unit_enum::GAME_OBJ, obj::DEFENSE_LINE, -1, true, false, false)) return false;
  in_util.change_state_after_defense_line_dead();
  return true;
}

bool util_defense_obj::dead_using_squad_id(const util_team_base& in_util, int32_t in_squad_id) {
  const std::vector<ns_unit::unit*> squad = in_util.get_unit_list_using_squad_id(in_squad_id);
  for (ns_unit::unit* each : squad) each->dead(false, false, false);
  return !squad.empty();
}

}  // namespace ns_team
