#pragma once
// ns_tactics::tactics_mgr: the one entry point for tactics table lookups, the
// tactics events and opening the editor. No state but its events.
#include <string>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_tables.h"
#include "frame/multicast_event.h"

namespace ns_tactics {

class tactics_mgr {
 public:
  static tactics_mgr& instance();

  // --- table lookups, by row position ---
  std::shared_ptr<tactics_type_data> get_type1_data(int in_index) const;
  std::shared_ptr<tactics_type_data> get_type2_data(int in_index) const;
  std::shared_ptr<tactics_type_data> get_type3_data(int in_index) const;
  std::string str_name_type1(int in_index) const;
  std::string str_name_type2(int in_index) const;
  std::string str_name_type3(int in_index) const;
  std::shared_ptr<tactics_all_data> get_all_attack_data(int in_kind) const;
  std::shared_ptr<tactics_all_data> get_all_move_data(int in_kind) const;
  std::string str_name(tactics_enum::all_attack_type in_kind) const;
  std::string str_name(tactics_enum::all_move_type in_kind) const;
  std::shared_ptr<tactics_base_data> get_base_data(int in_type) const;
  std::shared_ptr<tactics_base_data> get_base_data(int in_type1, int in_type2, int in_type3) const;
  std::shared_ptr<tactics_data> get_attack_data(int in_index) const;
  std::shared_ptr<tactics_data> get_skill_attack_data(int in_index) const;
  std::shared_ptr<tactics_data> get_heal_data(int in_index) const;
  std::shared_ptr<tactics_data> get_buff_data(int in_index) const;
  std::shared_ptr<tactics_data> get_debuff_data(int in_index) const;
  std::shared_ptr<tactics_data> get_move_data(int in_index) const;
  std::shared_ptr<tactics_data> get_move_defense_data(int in_index) const;
  // The action's table row; null for an action outside ATTACK..MOVE_DEFENSE.
  std::shared_ptr<tactics_data> get_data(int in_action, int in_index) const;
  // The action's table; null outside ATTACK..MOVE_DEFENSE.
  local_data* get_local_data(int in_action) const;

  // The "b_i" of row 0 of the action's table; NONE when missing.
  int get_default_type(int in_action) const;
  static bool is_attack_type(int in_action);
  static bool is_all_offense_type(int in_kind);
  static bool is_all_defense_type(int in_kind);

  // Opens TACTICS_MANAGE with (scene, stage); false without opening for scene -1.
  bool show_manage(int in_scene, int in_stage) const;

  // --- events; each dispatch is 0 when nobody listens ---
  multicast_event<void(int, int)> event_tactics_refresh;            // scene, hero
  multicast_event<void(int, int)> event_tactics_all_attack_select;  // kind, team
  multicast_event<void(int, int)> event_tactics_all_move_select;    // kind, team
  multicast_event<void()> event_game_ui_reset;
  // Also 0, nothing raised, for scene or hero -1.
  int dispatch_refresh(int in_scene, int in_hero) const;
  int dispatch_tactics_all_attack_select(int in_kind, int in_team) const;
  int dispatch_tactics_all_move_select(int in_kind, int in_team) const;
  int dispatch_game_ui_reset() const;

 private:
  tactics_mgr() = default;
};

}  // namespace ns_tactics
