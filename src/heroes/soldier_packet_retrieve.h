#pragma once
// The readers of the soldier rows of the login and refetch answers: the
// inventory row (1 field, the size) and soldier rows (16 fields: inventory
// index, kind, exp, use cost, lock, the ten additions, transcendence), each
// list closed by "end".
#include "network/packet_types.h"

namespace ns_unit::soldier {

class util_packet_retrieve {
 public:
  static constexpr int INVENTORY_ROW_WIDTH = 1;
  static constexpr int SOLDIER_ROW_WIDTH = 16;

  // The first whole row sets the player's inventory size; false without rows.
  bool inventory_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Every whole row into the player's store (unknown kinds skipped); false without rows.
  bool soldier_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_unit::soldier
