#pragma once
// Readers of the progress sections of the login answer. Each reads its rows
// from the shared position up to "end"; rows of another width are skipped
// and an unreadable number reads -1.
#include "network/packet_types.h"

namespace map {

class util_packet_retrieve {
 public:
  // Stage rows: stage index, level, reward level, clear time. False when no
  // row was read.
  bool stage_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Reward rows: stage index, reward list index.
  bool reward_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace map
