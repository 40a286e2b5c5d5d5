#pragma once
// "These lists whole or nothing": an answer's row lists, each a whole
// multiple of its width of fields closed by "end", measured before anything
// reads them. A handler that changes a store from listed rows asks this
// first, so a cut or damaged answer leaves the store as it was instead of
// emptying it or shifting every row after the damage.
#include <initializer_list>

#include "network/packet_types.h"

namespace ns_network::answer_lists {

// The position of the "end" closing the list that starts after `in_index`
// (the last field already consumed), when a whole multiple of `in_width`
// fields precede it; -1 when the list is cut, not whole, or the arguments
// are bad (negative index, width below 1).
int list_end(const lib_network::packet& in_fields, int in_index, int in_width);

// The position of the last list's "end" when lists of `in_widths` follow
// `in_index` in that order, each whole; -1 otherwise or for absent fields.
int lists_end(const lib_network::packet* in_fields, int in_index, std::initializer_list<int> in_widths);

// Whether `lists_end` finds every list whole.
inline bool are_whole(const lib_network::packet* in_fields, int in_index, std::initializer_list<int> in_widths) {
  return lists_end(in_fields, in_index, in_widths) >= 0;
}

}  // namespace ns_network::answer_lists
