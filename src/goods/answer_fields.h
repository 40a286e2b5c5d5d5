#pragma once
// One field of an answer or of one of its rows as a number.
#include <cstddef>

#include "frame/number_text.h"
#include "network/packet_types.h"

namespace ns_goods::answer_fields {

// The field at `in_position` as an integer; `in_default` when it is absent
// or not a number.
template <class I>
I field_as(lib_network::packet_row in_fields, size_t in_position, I in_default) {
  if (in_position >= in_fields.size()) return in_default;
  return number_text::parse_integer<I>(in_fields[in_position]).value_or(in_default);
}

}  // namespace ns_goods::answer_fields
