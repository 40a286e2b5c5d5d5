#pragma once
// Readers of the equipment row lists of an answer (login and refetch): rows
// of a fixed width up to "end", read into a store. Unparsable integers and
// reals read -1; a row at a used inventory index or for an unknown item is
// ignored by the store.
#include "network/packet_types.h"

namespace ns_equipment {

class equipment_info_mgr;

class util_packet_retrieve {
 public:
  static constexpr int EQUIPMENT_WIDTH = 7;
  static constexpr int STAT_WIDTH = 3;
  static constexpr int ABILITY_WIDTH = 6;
  static constexpr int SLOT_WIDTH = 1;

  // Each false when no row was read; the position ends on the list's "end".
  bool equipment_retrieve(const lib_network::packet* in_fields, int& io_index, equipment_info_mgr& io_store) const;
  bool equipment_stat_retrieve(const lib_network::packet* in_fields, int& io_index, equipment_info_mgr& io_store) const;
  bool equipment_ability_retrieve(const lib_network::packet* in_fields, int& io_index,
                                  equipment_info_mgr& io_store) const;
  // The first one-field row sets the slot count (saved, no event: the login
  // raises none); the rest are consumed.
  bool inventory_retrieve(const lib_network::packet* in_fields, int& io_index, equipment_info_mgr& io_store) const;
};

}  // namespace ns_equipment
