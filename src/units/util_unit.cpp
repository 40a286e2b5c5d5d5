/*
 * Applies rules that concern a whole side or a whole tower by fetching the team from battle_mgr
 * and walking a list of its units. Position checks compare a unit's edges with the crystal lines
 * of the two sides. Tower code works on the tower id, floor and base y kept in each unit's data;
 * these must be updated before tower_unit_drop() runs, because its fallback computes the height
 * from them. Revival runs in a chain from the unit's own revival to the notice text and the toast.
 */
#include "units/util_unit.h"

#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_list_abstract.h"
#include "units/unit_mgr.h"
#include "units/unit_revival_data.h"
#include "units/unit_view_links.h"
#include "frame/lang_mgr.h"
#include "frame/util_lang.h"
#include "ui/notice_mgr.h"
#include "units/util_str.h"

namespace ns_unit {

namespace {

ns_team::util_team_abstract* util_team_of(ns_team::team_enum::team_type in_team) {
  return battle_mgr::instance().get_util_team(in_team);
}

}  // namespace

util_unit& util_unit::instance() {
  static util_unit util;
  return util;
}

// Dead and null entries are skipped, but a list that is not empty still marks the side as wiped
// out and returns true, even if this call killed nobody.
bool util_unit::dead_all(ns_team::util_team_abstract* in_util_team) const {
  if (in_util_team == nullptr) return false;
  // The loop walks a local vector, so a change that dead() makes to the team's own list cannot
  // invalidate the iteration.
  const std::vector<unit*> units = in_util_team->get_unit_list(nullptr, false, nullptr, -1.0f, true);
  if (units.empty()) return false;
  const unit_links& links = unit_links::instance();
  for (unit* each : units) {
    if (each == nullptr || each->is_dead()) continue;
    each->dead(true, false, false);
    // The effect is an optional hook, so it is tested before the call; the deaths do not depend on
    // it.
    if (links.show_bomb_effect) links.show_bomb_effect(*each, 1.0f);
  }
  battle_mgr::instance().set_dead_all_team(static_cast<ns_team::team_enum::team_type>(in_util_team->get_team_type()));
  return true;
}

namespace {

// A missing side yields 0, so callers then measure against a line at x = 0 instead of failing.
float crystal_x_of(ns_team::team_enum::team_type in_team) {
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(in_team);
  return side != nullptr ? side->crystal_x() : 0.0f;
}

}  // namespace

// The comparison is strict, so a unit touching its line is not behind it. With the own line at -5
// and a half width of 0.5, x = -5.6 is behind (right edge -5.1) and x = -5.5 is not. Every team
// other than MY_TEAM is measured against the enemy line.
bool util_unit::is_start_pos_x_exception(float in_pos_x, float in_width_half,
                                         ns_team::team_enum::team_type in_team) const {
  if (in_team == ns_team::team_enum::MY_TEAM) return in_pos_x + in_width_half < crystal_x_of(ns_team::team_enum::MY_TEAM);
  return crystal_x_of(ns_team::team_enum::ENEMY_TEAM) < in_pos_x - in_width_half;
}

float util_unit::check_pos_x_exception(float in_current_pos_x, float in_new_pos_x, float in_width_half,
                                       ns_team::team_enum::team_type in_team,
                                       bool in_is_check_start_pos_exception) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Cinema battles place units freely, so neither crystal line applies.
  if (scenes != nullptr && scenes->is_current_scene_cinema_battle()) return in_new_pos_x;
  const bool my = in_team == ns_team::team_enum::MY_TEAM;
  const float my_crystal = crystal_x_of(ns_team::team_enum::MY_TEAM);
  const float enemy_crystal = crystal_x_of(ns_team::team_enum::ENEMY_TEAM);
  if (in_is_check_start_pos_exception) {
    // The wanted position is tested before the current one. With the own line at -10 and a half
    // width of 0.5, a wanted x of -11 becomes -9.5. A unit now behind the line whose wanted
    // position is clear of it stays where it is.
    if (is_start_pos_x_exception(in_new_pos_x, in_width_half, in_team))
      return my ? my_crystal + in_width_half : enemy_crystal - in_width_half;
    if (is_start_pos_x_exception(in_current_pos_x, in_width_half, in_team)) return in_current_pos_x;
  }
  // The other side's line applies with or without the start check. With that line at 10 and a half
  // width of 0.5, a wanted x of 9.8 would put the edge at 10.3, so 9.5 is returned.
  if (my && in_new_pos_x + in_width_half > enemy_crystal) return enemy_crystal - in_width_half;
  if (!my && in_new_pos_x - in_width_half < my_crystal) return my_crystal + in_width_half;
  return in_new_pos_x;
}

unit* util_unit::make_unit(unit_list_abstract* in_unit_list, const unit_make_data* in_make_data, float in_pos_x,
                           float in_pos_y, bool in_is_reset_opponent_target, bool in_is_after_process) const {
  if (in_unit_list == nullptr || in_make_data == nullptr) return nullptr;
  unit* made = in_unit_list->make_item(in_make_data, true, true);
  if (made == nullptr) return nullptr;
  const ns_team::util_team_abstract* side = util_team_of(made->team());
  if (side == nullptr) return nullptr;
  // The position is set before the battle start and the appear particle, so both find the unit in
  // its final place.
  made->set_pos(in_pos_x, in_pos_y);
  if (in_is_after_process) {
    unit_mgr::instance().battle_start(made, side->get_is_defense_line_exist());
    const auto& appear = unit_view_links::instance().show_appear_particle;
    if (appear) appear(*made);
  }
  if (in_is_reset_opponent_target) made->reset_opponent_target();
  return made;
}

// The notice is shown after a successful revival, and its result is ignored: a toast that fails to
// show does not turn the revival into a failure.
bool util_unit::revival_after_make(unit* in_unit, const unit_revival_data* in_revival_data, bool in_is_dispatch) const {
  if (in_unit == nullptr || in_revival_data == nullptr || !in_revival_data->is_valid()) return false;
  if (!in_unit->revival(*in_revival_data, in_is_dispatch)) return false;
  show_revival_notice(in_unit);
  return true;
}

bool util_unit::show_revival_notice(const unit* in_unit) const {
  const std::string text = str_revival_notice(in_unit);
  return !text.empty() && ns_notice::notice_mgr::instance().show_notice(text);
}

std::string util_unit::str_revival_notice(const unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr) return {};
  const std::string name = unit_mgr::instance().str_unit_name(in_unit->unit_type(), in_unit->index());
  // The particle is looked up by the sub type in the unit's data, not derived from the name
  // string.
  const std::string particle = util_lang::instance().str_name_sub_type2(in_unit->data()->name_sub_type());
  return util_str::replace(util_str::replace(lang_mgr::instance().get_text("REVIVAL_NOTI"), "{0}", name), "{1}",
                           particle);
}

// A tower base of -1.0 and floor 2 give 0.0 at 0.5 per floor; a defense cube stays there and
// another unit stands at 0.1. If the floor is still negative after falling back to the unit's own,
// the base y is returned unchanged.
float util_unit::find_tower_pos_y(const unit* in_unit, int32_t in_floor, float in_base_y) const {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_unit->data()->tower_id_ < 0) return in_base_y;
  const int32_t floor = in_floor < 0 ? in_unit->data()->tower_floor_ : in_floor;
  if (floor < 0) return in_base_y;
  const float lift = in_unit->is_defense_cube() ? 0.0f : TOWER_UNIT_Y_LIFT;
  return in_unit->data()->tower_pos_y_ + static_cast<float>(floor) * unit_enum::TOWER_FLOOR_Y_OFFSET + lift;
}

// Asks the view to shift the model, 0.8 down for two floors. Without a view, or if it refuses, the
// unit's y is set at once: a unit still in a tower gets the height of its stored floor, one with a
// negative tower id gets the base y passed in.
bool util_unit::tower_unit_drop(unit* in_unit, int32_t in_diff_floor, float in_tower_base_pos_y) const {
  if (in_unit == nullptr || in_diff_floor < 1) return false;
  const float diff_y = -TOWER_DROP_PER_FLOOR * static_cast<float>(in_diff_floor);
  unit_view* view = in_unit->view();
  if (view == nullptr || !view->move_model_y(diff_y, TOWER_DROP_TIME, TOWER_DROP_TIME))
    in_unit->set_y(find_tower_pos_y(in_unit, -1, in_tower_base_pos_y));
  return true;
}

bool util_unit::floor_destroy(ns_team::team_enum::team_type in_team, int32_t in_tower_id, int32_t in_diff_floor) const {
  const ns_team::util_team_abstract* side = util_team_of(in_team);
  if (in_tower_id < 0 || in_diff_floor <= 0 || side == nullptr) return false;
  const std::vector<unit*> units = side->get_unit_list_using_tower_id(in_tower_id);
  if (units.empty()) return false;
  for (unit* each : units) {
    if (each == nullptr || each->is_dead()) continue;
    // Losing one floor turns floor 2 into 1 and floor 0 into -1, which means death. The new floor
    // is stored before the drop because the drop's fallback reads it.
    const int32_t floor = each->data()->tower_floor_ - in_diff_floor;
    if (floor < 0) {
      each->dead(false, false, true);
      continue;
    }
    each->data()->tower_floor_ = floor;
    tower_unit_drop(each, in_diff_floor, each->data()->tower_pos_y_);
  }
  return true;
}

bool util_unit::check_tower_destroy(unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  const int32_t tower_id = in_unit->data()->tower_id_;
  // A tower carries the id of its bottom unit, so a unit higher up fails this test and its death
  // leaves the tower standing.
  if (tower_id < 0 || in_unit->id() != tower_id) return false;
  return tower_destroy(in_unit->team(), tower_id);
}

bool util_unit::tower_destroy(ns_team::team_enum::team_type in_team, int32_t in_tower_id) const {
  ns_team::util_team_abstract* side = util_team_of(in_team);
  if (in_tower_id < 0 || side == nullptr) return false;
  const std::vector<unit*> units = side->get_unit_list_using_tower_id(in_tower_id);
  if (units.empty()) return false;
  const bool has_line = side->get_is_defense_line_exist();
  for (unit* each : units) {
    if (each == nullptr || each->is_dead()) continue;
    if (each->is_defense_cube()) {
      each->dead(false, false, true);
      continue;
    }
    // Floor and base y are copied before reset_tower_info(), since the drop needs them afterwards.
    // A unit on floor 0 has nothing to fall, so tower_unit_drop() returns false for it, but its
    // state is still chosen again.
    const int32_t floor = each->data()->tower_floor_;
    const float base_y = each->data()->tower_pos_y_;
    each->data()->reset_tower_info();
    tower_unit_drop(each, floor, base_y);
    unit_mgr::instance().reset_basic_state(each, false, has_line);
  }
  return true;
}

// Puts a stacked unit back at the height of its floor. Floors above 0 also need the unit on floor
// 0; if it is not found, the method returns before changing anything.
bool util_unit::reset_tower_pos(unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_unit->data()->tower_id_ < 0) return false;
  const ns_team::util_team_abstract* side = util_team_of(in_unit->team());
  const int32_t floor = in_unit->data()->tower_floor_;
  if (side == nullptr || floor < 0) return false;
  const unit* bottom = floor > 0 ? side->get_unit_using_floor(in_unit->data()->tower_id_, 0) : nullptr;
  if (floor > 0 && bottom == nullptr) return false;
  // The base of 0 is not used here, because tower id and floor were both checked to be
  // non-negative.
  in_unit->set_y(find_tower_pos_y(in_unit, -1, 0.0f));
  // Upper units share the bottom unit's z. Sorting order and gauge are refreshed afterwards, once
  // y and z are final.
  if (bottom != nullptr) in_unit->set_z(bottom->z());
  in_unit->reset_sorting_order();
  in_unit->reset_gauge_pos();
  return true;
}

}  // namespace ns_unit
