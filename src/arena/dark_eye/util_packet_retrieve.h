#pragma once
// The parsers of the dark eye answers: the period's state (one row of five),
// the levels (rows of two) and a result (one row of two). Each reads from the
// running field index and answers false when its row list is missing or empty.
#include "network/packet_types.h"

namespace ns_dark_eye {

class util_packet_retrieve {
 public:
  static constexpr int BASIC_INFO_WIDTH = 5;
  static constexpr int DARK_EYE_INFO_WIDTH = 2;
  static constexpr int RESULT_WIDTH = 2;

  // Play stage, best seconds, reward taken, period and reset seconds; the
  // countdowns start.
  bool basic_info_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Every level back to 1, then each row's level (below 1 or an unknown scene skipped).
  bool dark_eye_info_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // The play stage and the best seconds.
  bool result_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_dark_eye
