/*
 * Narrows row reading for answer handlers: a missing and an empty list both become nullopt, so one
 * test covers them.
 */
#include "network/answer_rows.h"

#include "frame/number_text.h"
#include "network/util_network.h"

namespace ns_network::answer_rows {

std::optional<lib_network::packet_rows> non_empty_rows(const lib_network::packet* in_fields, int in_width,
                                                       int& io_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows || rows->empty()) return std::nullopt;
  return rows;
}

// A field holding "-1" gives the same result as one that does not parse.
int32_t int_at(lib_network::packet_row in_row, std::size_t in_at) {
  return number_text::parse_integer<int32_t>(in_row[in_at]).value_or(-1);
}

}  // namespace ns_network::answer_rows
