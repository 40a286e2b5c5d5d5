#pragma once
// The deck texts of the deck requests and the readers of deck rows (scene,
// set, slot, inventory index) and current-set rows (scene, set), each list
// closed by "end".
#include <cstdint>
#include <string>
#include <vector>

#include "items/card_equip_enum.h"
#include "network/packet_types.h"

namespace ns_card_equip {

class util_packet_str {
 public:
  // "slot|index/" per filled slot of the scene's current deck, the last "/" dropped.
  std::string make_str_card_equip(int32_t in_scene) const;
  // "slot|index," for every listed slot of the deck that holds a card.
  std::string make_str_auto(int32_t in_scene, int32_t in_set, const std::vector<int32_t>* in_slot_list) const;
  // "slot|index," per valid entry; entries of -1 only with `in_is_empty_include`.
  std::string make_str_list(const std::vector<card_equip_data>* in_list, bool in_is_empty_include) const;
};

class util_packet_retrieve {
 public:
  static constexpr int DECK_ROW_WIDTH = 4;
  static constexpr int SET_ROW_WIDTH = 2;

  // Each reads its groups from the field after `io_index` until an "end"
  // (consumed, the index left on it) or the end of the fields. A group cut
  // by the end of the fields or by an "end" is dropped and never read past.
  // Fields that are not numbers read -1. 0 for no fields or a negative
  // index, else 1.
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int set_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  // Calls `in_take` with every whole group of `in_width` numbers.
  template <class Take>
  int read_groups(const lib_network::packet* in_fields, int& io_index, int in_width, Take in_take) const;
};

}  // namespace ns_card_equip
