#pragma once
// The one entry for placing a hero by hand or from server rows: checks it,
// asks first in the guild war when the hero would leave another guild
// formation, and routes it to a scene set or to a region's defence party.
#include <cstdint>
#include <string_view>

#include "frame/logic_enums.h"
#include "frame/shared_enums.h"

namespace ns_party {

// One placement as it waits for the guild war's confirm.
struct party_placement {
  bool is_party_set = true;
  int32_t scene = -1;
  int32_t stage = -1;
  int32_t set = -1;
  int32_t slot = -1;
  int32_t hero = -1;
  bool is_send_server = false;
  bool is_do_after_process = false;
  bool need_notice = false;
  bool need_fail_notice = false;
  bool is_force = false;
};

class util_party_set {
 public:
  static constexpr std::string_view TAG = "ns_party.util_party_set";

  bool party_set(bool in_is_party_set, ns_team::team_enum::team_type in_team, int32_t in_scene, int32_t in_stage,
                 int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_notice, bool in_need_fail_notice, bool in_is_force);
  bool check_set_enable(bool in_is_party_set, int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot,
                        int32_t in_hero_index, bool in_need_notice) const;
  bool party_set_internal(const party_placement& in_placement) const;
  void onPartySetConfirm(const logic::enums::obj_list& in_list);

 private:
  bool show_set_confirm_popup(int32_t in_stage, const party_placement& in_placement);
};

}  // namespace ns_party
