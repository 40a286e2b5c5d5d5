#pragma once
// The one entry for placing a hero by hand or from server rows: checks it,
// asks first in the guild war when the hero would leave another guild
// formation, and routes it to a scene set or to a region's defence party.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/logic_enums.h"
#include "frame/shared_enums.h"

namespace ns_party {

class util_party_set {
 public:
  static constexpr std::string_view TAG = "ns_party.util_party_set";
  // The packed placement: is_party_set, scene, stage, set, slot, hero,
  // is_send_server, is_do_after_process, need_notice, need_fail_notice, is_force.
  using packed = std::vector<std::any>;

  bool party_set(bool in_is_party_set, ns_team::team_enum::team_type in_team, int32_t in_scene, int32_t in_stage,
                 int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_notice, bool in_need_fail_notice, bool in_is_force);
  bool check_set_enable(bool in_is_party_set, int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot,
                        int32_t in_hero_index, bool in_need_notice) const;
  bool party_set_internal(const packed* in_list) const;
  void onPartySetConfirm(const logic::enums::obj_list& in_list);

 private:
  bool show_set_confirm_popup(int32_t in_stage, const packed& in_list);
};

}  // namespace ns_party
