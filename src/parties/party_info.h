#pragma once
// A party set of a battle scene: the slot rules, with every slot a change
// touches recorded in the change lists (empty slots as hero -1), which is
// what the party requests send. Success is always reported as plain SUCC.
#include <cstdint>

#include "parties/party_info_abstract.h"

namespace ns_party {

class party_info : public party_info_abstract {
 public:
  party_info(int32_t in_scene_index, int32_t in_set_index, int32_t in_party_slot_count, int32_t in_max_party_count,
             int32_t in_joker_slot_count)
      : party_info_abstract(in_party_slot_count, in_max_party_count, in_joker_slot_count, in_set_index),
        scene_index_(in_scene_index) {}

  int32_t scene_index() const { return scene_index_; }

  party_set_result party_set(int32_t in_slot_index, int32_t in_hero_index, bool in_is_need_min,
                             bool in_is_enable_check, party_list* out_party_list,
                             party_list* out_joker_list) override;
  bool party_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                      party_list* out_party_list, party_list* out_joker_list) override;
  bool joker_to_party_exchange(int32_t in_dest_party_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                               party_list* out_party_list, party_list* out_joker_list) override;
  joker_set_result joker_set(int32_t in_slot_index, int32_t in_hero_index, bool in_need_min,
                             bool in_is_enable_check, party_list* out_party_list,
                             party_list* out_joker_list) override;
  bool joker_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                      party_list* out_party_list, party_list* out_joker_list) override;
  joker_set_result party_to_joker_exchange(int32_t in_dest_joker_slot, int32_t in_src_hero_index,
                                           bool in_is_need_min, bool in_is_enable_check,
                                           party_list* out_party_list, party_list* out_joker_list) override;

 private:
  int32_t scene_index_ = -1;
};

}  // namespace ns_party
