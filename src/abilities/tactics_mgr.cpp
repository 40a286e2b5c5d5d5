/*
 * Finds rows in the tactics tables, raises the tactics events and opens the manage popup. The
 * per-action getters go through get_data, which asks get_local_data for the action's table and
 * then takes the row by position; an unknown action or a missing row reaches the caller as null,
 * an empty name or NONE, depending on the method. The dispatch methods turn the event's answer
 * into 1 or 0. The manager keeps no data of its own besides the events, so listeners and
 * dispatchers must share the one object from instance().
 */
#include "abilities/tactics_mgr.h"

#include <any>
#include <vector>

#include "ui/popup_mgr.h"

namespace ns_tactics {

namespace {

// Turns a missing row into an empty name, so the str_name_type methods can be called with an index
// that has no row.
std::string name_or_empty(const std::shared_ptr<tactics_type_data>& in_row) { return in_row ? in_row->name() : ""; }

}  // namespace

// Built on the first call and kept until the program ends; the event listeners live in this
// object, so a copy would not reach them.
tactics_mgr& tactics_mgr::instance() {
  static tactics_mgr mgr;
  return mgr;
}

std::shared_ptr<tactics_type_data> tactics_mgr::get_type1_data(int in_index) const {
  return local_type1_data::instance().get_data_using_index(in_index);
}
std::shared_ptr<tactics_type_data> tactics_mgr::get_type2_data(int in_index) const {
  return local_type2_data::instance().get_data_using_index(in_index);
}
std::shared_ptr<tactics_type_data> tactics_mgr::get_type3_data(int in_index) const {
  return local_type3_data::instance().get_data_using_index(in_index);
}
std::string tactics_mgr::str_name_type1(int in_index) const { return name_or_empty(get_type1_data(in_index)); }
std::string tactics_mgr::str_name_type2(int in_index) const { return name_or_empty(get_type2_data(in_index)); }
std::string tactics_mgr::str_name_type3(int in_index) const { return name_or_empty(get_type3_data(in_index)); }

std::shared_ptr<tactics_all_data> tactics_mgr::get_all_attack_data(int in_kind) const {
  return local_all_attack_data::instance().get_data_using_index(in_kind);
}
std::shared_ptr<tactics_all_data> tactics_mgr::get_all_move_data(int in_kind) const {
  return local_all_move_data::instance().get_data_using_index(in_kind);
}
std::string tactics_mgr::str_name(tactics_enum::all_attack_type in_kind) const {
  auto row = get_all_attack_data(in_kind);
  return row ? row->name() : "";
}
std::string tactics_mgr::str_name(tactics_enum::all_move_type in_kind) const {
  auto row = get_all_move_data(in_kind);
  return row ? row->name() : "";
}

std::shared_ptr<tactics_base_data> tactics_mgr::get_base_data(int in_type) const {
  return local_base_data::instance().get_data_using_index(in_type);
}
// Finds the row by its combination of three types, where the overload above takes a row position.
std::shared_ptr<tactics_base_data> tactics_mgr::get_base_data(int in_type1, int in_type2, int in_type3) const {
  return local_base_data::instance().get_data(in_type1, in_type2, in_type3);
}

// The returned table is a singleton that the caller must not delete. A new action needs a case
// here, or get_data and get_default_type will treat it as having no table.
local_data* tactics_mgr::get_local_data(int in_action) const {
  switch (in_action) {
    case tactics_enum::ATTACK:
      return &local_data_attack::instance();
    case tactics_enum::SKILL_ATTACK:
      return &local_data_skill_attack::instance();
    case tactics_enum::HEAL:
      return &local_data_heal::instance();
    case tactics_enum::BUFF:
      return &local_data_buff::instance();
    case tactics_enum::DEBUFF:
      return &local_data_debuff::instance();
    case tactics_enum::MOVE:
      return &local_data_move::instance();
    case tactics_enum::MOVE_DEFENSE:
      return &local_data_move_defense::instance();
    default:
      return nullptr;
  }
}

std::shared_ptr<tactics_data> tactics_mgr::get_data(int in_action, int in_index) const {
  local_data* table = get_local_data(in_action);
  return table ? table->get_data_using_index(in_index) : nullptr;
}
std::shared_ptr<tactics_data> tactics_mgr::get_attack_data(int i) const { return get_data(tactics_enum::ATTACK, i); }
std::shared_ptr<tactics_data> tactics_mgr::get_skill_attack_data(int i) const {
  return get_data(tactics_enum::SKILL_ATTACK, i);
}
std::shared_ptr<tactics_data> tactics_mgr::get_heal_data(int i) const { return get_data(tactics_enum::HEAL, i); }
std::shared_ptr<tactics_data> tactics_mgr::get_buff_data(int i) const { return get_data(tactics_enum::BUFF, i); }
std::shared_ptr<tactics_data> tactics_mgr::get_debuff_data(int i) const { return get_data(tactics_enum::DEBUFF, i); }
std::shared_ptr<tactics_data> tactics_mgr::get_move_data(int i) const { return get_data(tactics_enum::MOVE, i); }
std::shared_ptr<tactics_data> tactics_mgr::get_move_defense_data(int i) const {
  return get_data(tactics_enum::MOVE_DEFENSE, i);
}

// Row 0 of the action's table supplies the default, so reordering that table changes it. An action
// without a table gives NONE through the null row.
int tactics_mgr::get_default_type(int in_action) const {
  std::shared_ptr<tactics_data> row = get_data(in_action, 0);
  return row ? row->type() : tactics_enum::type::NONE;
}

bool tactics_mgr::is_attack_type(int in_action) {
  return in_action == tactics_enum::ATTACK || in_action == tactics_enum::SKILL_ATTACK ||
         in_action == tactics_enum::DEBUFF;
}

// The number is read as an all_attack_type; is_all_defense_type reads its number as an
// all_move_type, so a kind must go to the check of its own enum.
bool tactics_mgr::is_all_offense_type(int in_kind) {
  return in_kind == tactics_enum::all_attack_type::ATTACK_TOWER ||
         in_kind == tactics_enum::all_attack_type::ATTACK_BLACK_BALL;
}

bool tactics_mgr::is_all_defense_type(int in_kind) {
  using kind = tactics_enum::all_move_type;
  return in_kind == kind::DEFENSE_LINE || in_kind == kind::DEFENSE_LINE_OVER || in_kind == kind::DEFENSE_CRYSTAL;
}

bool tactics_mgr::show_manage(int in_scene, int in_stage) const {
  if (in_scene == -1) return false;
  // The order is scene, then stage, as tactics_manage::set_info expects. Both are stored in
  // std::any as int, and any_cast needs that exact type, so changing a parameter's type also
  // affects the reader. A stage of -1 is passed on as it is.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene, in_stage});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::TACTICS_MANAGE, params);
}

int tactics_mgr::dispatch_refresh(int in_scene, int in_hero) const {
  // An empty party slot has hero -1, so a refresh for it stops here and listeners keep what they
  // show.
  if (in_scene == -1 || in_hero == -1) return 0;
  return event_tactics_refresh.dispatch(in_scene, in_hero) ? 1 : 0;
}
int tactics_mgr::dispatch_tactics_all_attack_select(int in_kind, int in_team) const {
  return event_tactics_all_attack_select.dispatch(in_kind, in_team) ? 1 : 0;
}
int tactics_mgr::dispatch_tactics_all_move_select(int in_kind, int in_team) const {
  return event_tactics_all_move_select.dispatch(in_kind, in_team) ? 1 : 0;
}
int tactics_mgr::dispatch_game_ui_reset() const { return event_game_ui_reset.dispatch() ? 1 : 0; }

}  // namespace ns_tactics
