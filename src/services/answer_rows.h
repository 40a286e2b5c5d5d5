#pragma once
// What the mission, mail and coupon connect managers share: a row list read
// only when it is whole.
#include <optional>

#include "network/answer_lists.h"
#include "network/packet_types.h"
#include "network/util_network.h"

namespace ns_services {

// The rows of the list after io_index when the list is whole (io_index is
// then left on its "end"); nothing, and nothing read, otherwise.
inline std::optional<lib_network::packet_rows> whole_rows(const lib_network::packet* in_fields, int in_width,
                                                          int& io_index) {
  if (!ns_network::answer_lists::are_whole(in_fields, io_index, {in_width})) return std::nullopt;
  return util_network::instance().retrive_packet(in_fields, in_width, io_index);
}

}  // namespace ns_services
