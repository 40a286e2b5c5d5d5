#pragma once
// Reading an answer's row list: the rows of one width up to "end" (none when
// the list is missing or empty), and a row's field as an integer (-1 when it
// does not parse); and the one way a connect manager binds its answer
// handlers.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "network/packet_types.h"

namespace ns_network::answer_rows {

std::optional<lib_network::packet_rows> non_empty_rows(const lib_network::packet* in_fields, int in_width,
                                                       int& io_index);
int32_t int_at(lib_network::packet_row in_row, std::size_t in_at);

// The answer callback that hands the fields to in_mgr's handler; an empty
// callback (the answer is ignored) for no handler. Connect managers live as
// long as the program, so the callback holds the manager by address.
template <class Mgr>
lib_network::answer_callback bind_answer(Mgr& in_mgr, void (Mgr::*in_handler)(const lib_network::packet*)) {
  if (!in_handler) return {};
  return [mgr = &in_mgr, in_handler](const lib_network::packet* in_fields) { (mgr->*in_handler)(in_fields); };
}
template <class Mgr>
lib_network::answer_callback bind_answer(const Mgr& in_mgr, void (Mgr::*in_handler)(const lib_network::packet*) const) {
  if (!in_handler) return {};
  return [mgr = &in_mgr, in_handler](const lib_network::packet* in_fields) { (mgr->*in_handler)(in_fields); };
}

}  // namespace ns_network::answer_rows
