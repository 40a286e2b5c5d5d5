/*
 * Answers the selectors' and lists' questions from the tactics manager and my side's store, taking
 * the attack or the movement half by IS_ATTACK. The functions are static and keep no state, so a
 * choice written by set_type is read back from the store by current_type.
 */
#include "battle/controls/tactics_family.h"

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_tables.h"

namespace ns_scene_ingame {

namespace {

using tactics_mgr = ns_tactics::tactics_mgr;
using my_store = ns_tactics::tactics_info_mgr_my;

}  // namespace

template <tactics_kind KIND>
bool tactics_family<KIND>::is_enable_type(map::map_enum::battle_type in_battle_type, int in_type) {
  // With 9 attack types, OFFENSE offers all 9 while DEFENSE and VS offer 7; with 8 movement types,
  // DEFENSE offers all 8 while OFFENSE and VS offer 5.
  if constexpr (IS_ATTACK) {
    if (in_battle_type == map::map_enum::DEFENSE || in_battle_type == map::map_enum::VS)
      return !tactics_mgr::is_all_offense_type(in_type);
    return true;
  } else {
    return in_battle_type == map::map_enum::DEFENSE || !tactics_mgr::is_all_defense_type(in_type);
  }
}

template <tactics_kind KIND>
std::string tactics_family<KIND>::str_name(int in_type) {
  return tactics_mgr::instance().str_name(static_cast<type>(in_type));
}

template <tactics_kind KIND>
bool tactics_family<KIND>::get_record(int in_type, std::string& out_name, std::string& out_desc) {
  const tactics_mgr& tactics = tactics_mgr::instance();
  const auto record = IS_ATTACK ? tactics.get_all_attack_data(in_type) : tactics.get_all_move_data(in_type);
  // Both outputs keep their old values when there is no record.
  if (!record) return false;
  out_name = record->name();
  out_desc = record->desc();
  return true;
}

template <tactics_kind KIND>
int tactics_family<KIND>::current_type() {
  const my_store& store = my_store::instance();
  return IS_ATTACK ? store.tactics_all_attack_type() : store.tactics_all_move_type();
}

template <tactics_kind KIND>
void tactics_family<KIND>::set_type(int in_type) {
  if constexpr (IS_ATTACK)
    my_store::instance().set_tactics_all_attack_type(in_type);
  else
    my_store::instance().set_tactics_all_move_type(in_type);
}

template <tactics_kind KIND>
multicast_event<void(int, int)>& tactics_family<KIND>::select_event() {
  tactics_mgr& tactics = tactics_mgr::instance();
  // Both events have the same type, so the choice yields a reference to the manager's own event
  // and listeners connect to that, not to a copy.
  return IS_ATTACK ? tactics.event_tactics_all_attack_select : tactics.event_tactics_all_move_select;
}

// The bodies are visible only here, so a further kind needs its own line or its users will not
// link.
template struct tactics_family<tactics_kind::ATTACK>;
template struct tactics_family<tactics_kind::MOVE>;

}  // namespace ns_scene_ingame
