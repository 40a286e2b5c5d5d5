/*
 * Passes the row width each public reader supplies, with the caller's running position by
 * reference, to the shared network reader.
 */
#include "shop/util_packet_retrieve.h"

#include "network/util_network.h"

namespace ns_shop {

std::optional<lib_network::packet_rows> util_packet_retrieve::rows(const lib_network::packet* in_fields, int in_width,
                                                                   int& io_index) {
  return util_network::instance().retrive_packet(in_fields, in_width, io_index);
}

}  // namespace ns_shop
