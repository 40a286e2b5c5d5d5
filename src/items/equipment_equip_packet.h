#pragma once
// The equip entry texts ("hero|type|index," joined, the last comma dropped)
// and the reader of equip rows (scene, hero, type, inventory index) closed
// by "end".
#include <cstdint>
#include <string>
#include <vector>

#include "items/equipment_equip_enum.h"
#include "network/packet_types.h"

namespace ns_equipment_equip {

class util_packet_str {
 public:
  // An entry for every listed index some hero of the scene wears.
  std::string make_str_auto(int32_t in_scene, const std::vector<int32_t>* in_list) const;
  // An entry for every valid entry of the list.
  std::string make_str_list(const std::vector<equipment_equip_data>* in_list) const;
};

class util_packet_retrieve {
 public:
  static constexpr int ROW_WIDTH = 4;

  // Rows after `io_index` into the player's store, up to the "end" (consumed;
  // the index left on the last field read). 0 when no row was read, else 1.
  int equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_equipment_equip
