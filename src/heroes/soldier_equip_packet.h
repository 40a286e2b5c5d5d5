#pragma once
// The placement texts ("hero|slot|index|cell," joined, the last comma
// dropped) and the reader of the player's slot rows (scene, hero, slot,
// inventory index, cell) closed by "end".
#include <cstdint>
#include <string>
#include <vector>

#include "heroes/soldier_equip_data.h"
#include "network/packet_types.h"

namespace ns_soldier_equip {

class util_packet_str {
 public:
  // An entry for every listed soldier placed in the player's scene on a cell.
  std::string make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const;
  // An entry for every valid placement of the list.
  std::string make_str_list(const std::vector<soldier_equip_inven_data>* in_list) const;
};

class util_packet_retrieve {
 public:
  static constexpr int ROW_WIDTH = 5;

  // Rows after `io_index` into the player's store, up to the "end"
  // (consumed); rows of another width are skipped. 0 when no row was read.
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_soldier_equip
