#pragma once
// The one place the screens ask who stands where and place heroes: a scene
// set of a side's store, or, for a guild war region the player holds, that
// region's defence party.
#include <cstdint>
#include <string_view>

#include "frame/shared_enums.h"
#include "parties/util_party_set.h"

namespace ns_party {

class party_info_abstract;

class party_total_mgr {
 public:
  using team_type = ns_team::team_enum::team_type;
  static constexpr std::string_view TAG = "ns_party.party_total_mgr";

  static party_total_mgr& instance();

  party_info_abstract* get_party_info(team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set) const;
  int32_t get_party_hero_index(team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set,
                               int32_t in_slot) const;
  bool is_member(int32_t in_scene, int32_t in_hero_index) const;
  bool is_party(int32_t in_scene, int32_t in_hero_index) const;
  bool is_joker(int32_t in_scene, int32_t in_hero_index) const;
  bool party_set(bool in_is_party_set, team_type in_team, int32_t in_scene, int32_t in_stage, int32_t in_set,
                 int32_t in_slot, int32_t in_hero_index, bool in_is_send_server, bool in_is_do_after_process,
                 bool in_need_notice, bool in_need_fail_notice, bool in_is_force) {
    return util_party_set_.party_set(in_is_party_set, in_team, in_scene, in_stage, in_set, in_slot, in_hero_index,
                                     in_is_send_server, in_is_do_after_process, in_need_notice, in_need_fail_notice,
                                     in_is_force);
  }

 private:
  party_total_mgr() = default;
  // Which slots a membership question looks at.
  enum class place { ANY, PARTY, JOKER };
  bool holds(int32_t in_scene, int32_t in_hero_index, place in_place) const;

  util_party_set util_party_set_;
};

}  // namespace ns_party
