#include "battle/controls/tactics_family.h"

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_tables.h"

namespace ns_scene_ingame {

namespace {

using tactics_mgr = ns_tactics::tactics_mgr;
using my_store = ns_tactics::tactics_info_mgr_my;

bool copy_record(const std::shared_ptr<ns_tactics::tactics_all_data>& in_record, std::string& out_name,
                 std::string& out_desc) {
  if (!in_record) return false;
  out_name = in_record->name();
  out_desc = in_record->desc();
  return true;
}

}  // namespace

bool tactics_attack_family::is_enable_type(map::map_enum::battle_type in_battle_type, int in_type) {
  if (in_battle_type == map::map_enum::DEFENSE || in_battle_type == map::map_enum::VS)
    return !tactics_mgr::is_all_offense_type(in_type);
  return true;
}

std::string tactics_attack_family::str_name(int in_type) {
  return tactics_mgr::instance().str_name(static_cast<type>(in_type));
}

bool tactics_attack_family::get_record(int in_type, std::string& out_name, std::string& out_desc) {
  return copy_record(tactics_mgr::instance().get_all_attack_data(in_type), out_name, out_desc);
}

int tactics_attack_family::current_type() { return my_store::instance().tactics_all_attack_type(); }

void tactics_attack_family::set_type(int in_type) { my_store::instance().set_tactics_all_attack_type(in_type); }

multicast_event<void(int, int)>& tactics_attack_family::select_event() {
  return tactics_mgr::instance().event_tactics_all_attack_select;
}

bool tactics_move_family::is_enable_type(map::map_enum::battle_type in_battle_type, int in_type) {
  if (in_battle_type == map::map_enum::DEFENSE) return true;
  return !tactics_mgr::is_all_defense_type(in_type);
}

std::string tactics_move_family::str_name(int in_type) {
  return tactics_mgr::instance().str_name(static_cast<type>(in_type));
}

bool tactics_move_family::get_record(int in_type, std::string& out_name, std::string& out_desc) {
  return copy_record(tactics_mgr::instance().get_all_move_data(in_type), out_name, out_desc);
}

int tactics_move_family::current_type() { return my_store::instance().tactics_all_move_type(); }

void tactics_move_family::set_type(int in_type) { my_store::instance().set_tactics_all_move_type(in_type); }

multicast_event<void(int, int)>& tactics_move_family::select_event() {
  return tactics_mgr::instance().event_tactics_all_move_select;
}

}  // namespace ns_scene_ingame
