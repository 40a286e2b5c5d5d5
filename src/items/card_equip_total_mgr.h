#pragma once
// The one entry point of every card placement: into a scene deck of the
// player, or into a defence deck of one of the player's guild regions (one
// card sits in only one guild deck at a time), with the confirmation popup
// when a card leaves another guild deck.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/logic_enums.h"
#include "frame/shared_enums.h"

namespace ns_card_equip {

// The ten values of a placement, in the order they travel through the confirmation.
struct placement {
  int32_t scene = -1;
  int32_t stage = -1;
  int32_t set = -1;
  int32_t slot = -1;
  int32_t inventory_index = -1;
  bool is_send_server = false;
  bool is_refresh = false;
  bool need_notice = false;
  bool need_fail_notice = false;
  bool is_force = false;

  std::vector<std::any> to_list() const;
  // False for a list of fewer than ten values or values of another kind.
  static bool from_list(const std::vector<std::any>* in_list, placement& out);
};

class util_equip_set {
 public:
  static constexpr std::string_view TAG = "ns_card_equip.util_equip_set";
  static constexpr std::string_view RED = "#FF0000";

  bool equip_set(ns_team::team_enum::team_type in_team, const placement& in_placement);
  bool check_set_enable(const placement& in_placement) const;
  bool show_set_confirm_popup(int32_t in_equipped_stage, const placement& in_placement);
  bool equip_set_internal(const std::vector<std::any>* in_list);
  bool show_equip_notice(int32_t in_inventory_index, bool in_is_placing) const;

 private:
  void onConfirm(const logic::enums::obj_list& in_list) { equip_set_internal(in_list.get()); }
  bool place(const placement& p, int32_t& out_subject) const;
  // The placement itself, with the notice (the confirmed or unconfirmed path).
  bool run(const placement& p);
};

class card_equip_total_mgr {
 public:
  static card_equip_total_mgr& instance();

  bool equip_set(ns_team::team_enum::team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set,
                 int32_t in_slot, int32_t in_inventory_index, bool in_is_send_server, bool in_is_refresh,
                 bool in_need_notice, bool in_need_fail_notice, bool in_is_force);
  int32_t get_slot_index(ns_team::team_enum::team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set,
                         int32_t in_inventory_index) const;

 private:
  card_equip_total_mgr() = default;
  util_equip_set util_equip_set_;
};

}  // namespace ns_card_equip
