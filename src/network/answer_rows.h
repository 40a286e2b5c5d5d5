#pragma once
// Reading an answer's row list: the rows of one width up to "end" (none when
// the list is missing or empty), and a row's field as an integer (-1 when it
// does not parse).
#include <cstddef>
#include <cstdint>
#include <optional>

#include "network/packet_types.h"

namespace ns_network::answer_rows {

std::optional<lib_network::packet_rows> non_empty_rows(const lib_network::packet* in_fields, int in_width,
                                                       int& io_index);
int32_t int_at(lib_network::packet_row in_row, std::size_t in_at);

}  // namespace ns_network::answer_rows
