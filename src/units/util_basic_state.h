#pragma once
// util_basic_state: chooses the state a unit takes when a battle starts for it
// and returns to when it has nothing else to do, from the scene, its abilities
// to move and attack, its side's battle type, the defence line, the player's
// team-wide move tactics and its own move tactics. Each rule ends in the
// unit's `reset_basic_state`; every rule answers false for no unit.

namespace ns_unit {

class unit;

class util_basic_state {
 public:
  bool reset_basic_state(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line) const;
  // A cinema battle holds my side's units that no unit made, and its dwarves.
  bool is_ready_when_cinema_story(const unit* in_unit) const;
  bool reset_basic_state_using_tactics_all(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line,
                                           int in_battle_type) const;
  bool reset_basic_state_normal(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line,
                                int in_battle_type, bool in_use_tactics) const;
  bool set_basic_state_move(unit* in_unit, bool in_is_change, bool in_is_change_force, bool in_use_tactics) const;
  bool set_basic_state_defense_user(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line,
                                    bool in_use_tactics) const;
};

}  // namespace ns_unit
