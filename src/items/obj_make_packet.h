#pragma once
// The object-making row readers (jobs and slots, each closed by "end") and
// the goods list of a take ("kind|index|amount" per goods condition, joined
// by ",").
#include <cstdint>
#include <string>

#include "network/packet_types.h"

namespace ns_obj_make {

class obj_make_data;

class util_packet_retrieve {
 public:
  static constexpr int JOB_ROW_WIDTH = 5;
  static constexpr int SLOT_ROW_WIDTH = 3;

  // Job rows after `io_index` into the store; rows of recipes the table lacks
  // are dropped, a row whose maximum differs from the table's asks the server
  // to correct it. 0 when the list is empty.
  int obj_make_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Slot rows after `io_index` into the jobs' slots, without send or refresh.
  int obj_make_equipment_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

class util_packet_str {
 public:
  std::string str_goods(const obj_make_data* in_recipe) const;
};

}  // namespace ns_obj_make
