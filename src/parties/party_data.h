#pragma once
// The record of one slot: the lists of changed slots the rules fill and the
// requests send, and the soldier assignments the guild war's region parties
// carry with a hero.
#include <cstdint>
#include <vector>

namespace ns_party {

class party_data {
 public:
  // One soldier assignment of the record's hero.
  struct soldier_entry {
    int32_t hero_index = -1;
    int32_t soldier_slot = -1;
    int32_t pos_type = -1;
    int32_t soldier_index = -1;
  };

  party_data(int32_t in_slot, int32_t in_hero_index) : slot_(in_slot), hero_index_(in_hero_index) {}

  bool is_valid() const { return slot_ >= 0; }
  // 1 when appended; 0 for soldier -1, position -1 or a negative soldier slot.
  int add_soldier(int32_t in_soldier_slot, int32_t in_pos_type, int32_t in_soldier_index);

  int32_t slot_ = -1;
  int32_t hero_index_ = -1;
  std::vector<soldier_entry> soldier_list_;
};

using party_list = std::vector<party_data>;

}  // namespace ns_party
