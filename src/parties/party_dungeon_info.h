#pragma once
// The party sets of one battle scene and the set it uses now.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "parties/party_info.h"

namespace ns_party {

class party_dungeon_info {
 public:
  party_dungeon_info(int32_t in_scene_index, int32_t in_set_count, int32_t in_party_slot_count,
                     int32_t in_max_party_count, int32_t in_joker_slot_count);

  // The set; a negative index means the current set; null when missing.
  party_info* get_item(int32_t in_set) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t current_set_index() const { return current_set_index_; }
  // Accepts only a set that exists; anything else is ignored.
  void set_current_set_index(int32_t in_set);
  // True for a missing set or one without a party hero (set -1: current).
  bool is_empty(int32_t in_set) const;
  // Empties every set; the current set stays. 1 when there was a set.
  int reset();
  // Clears heroes the side no longer owns, sending one party request per
  // changed set; true when any set changed.
  bool check_exception(int32_t in_scene, ns_team::team_enum::team_type in_team);

 private:
  data_struct<int32_t, std::shared_ptr<party_info>> items_;
  int32_t current_set_index_ = 0;
};

}  // namespace ns_party
