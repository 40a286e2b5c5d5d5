/*
 * Picks a unit's resting state through a chain of rules and hands it to the unit's own
 * reset_basic_state. The top entry first settles the cases that need no tactics, then passes the
 * side's battle type to the team-wide tactics, which bind MY_TEAM alone. What those leave open
 * goes to the normal rule, which splits into plain movement and defence. The first rule that
 * matches returns, so the order of the tests is their priority. The class keeps no state and reads
 * the managers afresh on each call.
 */
#include "units/util_basic_state.h"

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {

using st = unit_enum::state_type;
using ns_tactics::tactics_enum;
using tactics_type = tactics_enum::type_holder;
constexpr int BATTLE_TYPE_DEFENSE = 1;

// Fixes the second argument to true; set_basic_state_move is the one rule that lets its caller
// choose it.
bool store(unit* in_unit, st in_state, bool in_is_change_force) {
  return in_unit->reset_basic_state(in_state, true, in_is_change_force);
}

bool is_cinema_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_cinema_battle();
}

bool is_pvp_scene() { return battle_mgr::instance().in_pvp_scene(); }

// The range test leans on the enum's order: any state placed between READY and
// READY_DEFENSE_MONSTER counts as defending too.
bool is_defense_type(st in_state) {
  return in_state == st::MOVE_DEFENSE_LINE || in_state == st::MOVE_DEFENSE_CRYSTAL ||
         (in_state >= st::READY && in_state <= st::READY_DEFENSE_MONSTER);
}

}  // namespace

// Units made by another unit, dwarves aside, get the ordinary rules even in a cinema battle.
bool util_basic_state::is_ready_when_cinema_story(const unit* in_unit) const {
  if (in_unit == nullptr || !is_cinema_scene() || in_unit->team() != ns_team::team_enum::MY_TEAM) return false;
  return in_unit->maker_id() < 0 || unit_mgr::instance().is_dwarf(in_unit);
}

bool util_basic_state::reset_basic_state(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line) const {
  if (in_unit == nullptr) return false;
  const unit_mgr& mgr = unit_mgr::instance();
  // Tested before movement, so a cinema unit that can neither move nor attack still gets READY and
  // not IDLE_COOLTIME.
  if (is_ready_when_cinema_story(in_unit)) return store(in_unit, st::READY, in_is_change_force);
  // Unmovable units must be settled here, because set_basic_state_move further down refuses them
  // and would leave their state unchanged.
  if (!mgr.is_enable_move(in_unit))
    return store(in_unit, mgr.is_enable_attack(in_unit) ? st::READY : st::IDLE_COOLTIME, in_is_change_force);
  if (in_unit->tower_id() >= 0) return store(in_unit, st::READY, in_is_change_force);
  // Bombs advance whatever the battle type, the defence line or the tactics say.
  if (mgr.is_bomb_type(in_unit)) return store(in_unit, st::MOVE, in_is_change_force);
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_unit->team());
  if (side == nullptr) return false;
  return reset_basic_state_using_tactics_all(in_unit, in_is_change_force, in_is_exist_defense_line,
                                             side->battle_type());
}

bool util_basic_state::reset_basic_state_using_tactics_all(unit* in_unit, bool in_is_change_force,
                                                           bool in_is_exist_defense_line, int in_battle_type) const {
  if (in_unit == nullptr) return false;
  // The flag decides whether the unit's own move tactics still count once the team-wide ones have
  // been read.
  const auto normal = [&](bool in_use_tactics) {
    return reset_basic_state_normal(in_unit, in_is_change_force, in_is_exist_defense_line, in_battle_type,
                                    in_use_tactics);
  };
  if (in_unit->team() != ns_team::team_enum::MY_TEAM) return normal(true);
  // Both conditions are needed. With battle type 1 but no line, FORMATION gives MOVE_FORMATION,
  // and the two line tactics fall back to the normal rule.
  const bool line_defense = in_battle_type == BATTLE_TYPE_DEFENSE && in_is_exist_defense_line;
  using all = tactics_enum::all_move_type;
  switch (ns_tactics::tactics_info_mgr_my::instance().tactics_all_move_type()) {
    case all::CHARGE: return store(in_unit, st::MOVE, in_is_change_force);
    case all::SQUAD: return store(in_unit, st::MOVE_SQUAD, in_is_change_force);
    case all::FORMATION:
      return store(in_unit, line_defense ? st::READY_DEFENSE : st::MOVE_FORMATION, in_is_change_force);
    case all::DEFENSE_LINE:
      return line_defense ? store(in_unit, st::MOVE_DEFENSE_LINE, in_is_change_force) : normal(true);
    case all::DEFENSE_LINE_OVER:
      return line_defense ? set_basic_state_move(in_unit, true, in_is_change_force, true) : normal(true);
    // Needs neither the defence battle type nor a line, unlike the line tactics above.
    case all::DEFENSE_CRYSTAL: return store(in_unit, st::MOVE_DEFENSE_CRYSTAL, in_is_change_force);
    // DEFAULT switches the unit's own tactics off: it gets MOVE, or MOVE_DEFENSE_LINE when a
    // defence battle has a line. Values not listed leave them on.
    case all::DEFAULT: return normal(false);
    default: return normal(true);
  }
}

bool util_basic_state::reset_basic_state_normal(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line,
                                                int in_battle_type, bool in_use_tactics) const {
  if (in_unit == nullptr) return false;
  if (in_battle_type != BATTLE_TYPE_DEFENSE) return set_basic_state_move(in_unit, true, in_is_change_force, in_use_tactics);
  // In a pvp scene the opposing side defends by the same rules as the player's.
  if (in_unit->team() == ns_team::team_enum::MY_TEAM || is_pvp_scene())
    return set_basic_state_defense_user(in_unit, in_is_change_force, in_is_exist_defense_line, in_use_tactics);
  const unit_mgr& mgr = unit_mgr::instance();
  const unit* maker = mgr.get_maker(in_unit);
  // Reads the maker's basic state as it stands at this call, so the maker's should be set first. A
  // maker in MOVE gives MOVE; one in READY, a drooby one or none at all gives
  // READY_DEFENSE_MONSTER.
  const bool follows_maker = maker != nullptr && !is_defense_type(maker->basic_state()) && !mgr.is_drooby(maker);
  return store(in_unit, follows_maker ? st::MOVE : st::READY_DEFENSE_MONSTER, in_is_change_force);
}

bool util_basic_state::set_basic_state_move(unit* in_unit, bool in_is_change, bool in_is_change_force,
                                            bool in_use_tactics) const {
  // Callers that skip the top entry rely on this check; false means the state was not touched.
  if (in_unit == nullptr || !unit_mgr::instance().is_enable_move(in_unit)) return false;
  st state = st::MOVE;
  if (in_use_tactics) {
    const int type = unit_mgr::instance().get_tactics_type(in_unit, tactics_enum::MOVE, 0);
    if (type == tactics_type::MOVE_FORMATION) state = st::MOVE_FORMATION;
    else if (type == tactics_type::MOVE_SQUAD) state = st::MOVE_SQUAD;
  }
  return in_unit->reset_basic_state(state, in_is_change, in_is_change_force);
}

bool util_basic_state::set_basic_state_defense_user(unit* in_unit, bool in_is_change_force,
                                                    bool in_is_exist_defense_line, bool in_use_tactics) const {
  if (in_unit == nullptr) return false;
  // With no line to hold, the unit moves as it would outside a defence battle.
  if (!in_is_exist_defense_line) return set_basic_state_move(in_unit, true, in_is_change_force, in_use_tactics);
  if (!in_use_tactics) return store(in_unit, st::MOVE_DEFENSE_LINE, in_is_change_force);
  switch (unit_mgr::instance().get_tactics_type(in_unit, tactics_enum::MOVE_DEFENSE, 0)) {
    case tactics_type::MOVE_DEFENSE_CRYSTAL: return store(in_unit, st::MOVE_DEFENSE_CRYSTAL, in_is_change_force);
    case tactics_type::MOVE_DEFENSE_LINE_OVER: return set_basic_state_move(in_unit, true, in_is_change_force, true);
    case tactics_type::MOVE_DEFENSE_LINE: return store(in_unit, st::MOVE_DEFENSE_LINE, in_is_change_force);
    // Own tactics that name none of the three moves make the unit wait in READY_DEFENSE, whereas
    // ignoring tactics sends it to the line.
    default: return store(in_unit, st::READY_DEFENSE, in_is_change_force);
  }
}

}  // namespace ns_unit
