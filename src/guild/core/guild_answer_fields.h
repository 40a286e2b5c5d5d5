/*
 * Thin readers over an answer's fields and over the rows of its lists, so that handlers can read
 * by position without testing the length first. Some take the whole packet and others a single
 * row, and the list check is meant to run before a handler changes what it holds.
 */
#pragma once
// Reading guild answers: field 1 is the first field after the answer's
// prefix; numbers that do not read are -1, absent texts empty.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/diagnostics.h"
#include "frame/util_mgr.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/packet_types.h"

namespace ns_guild::answer_fields {

inline bool has_fields(const lib_network::packet* in_fields) { return ns_network::game_request::has_answer(in_fields); }
inline int32_t result_of(const lib_network::packet* in_fields) { return ns_network::game_request::result_of(in_fields); }
inline int32_t int_at(const lib_network::packet* in_fields, int in_at) {
  return ns_network::game_request::int_at(in_fields, in_at);
}
inline int64_t long_at(const lib_network::packet* in_fields, int in_at) {
  return util_mgr::instance().convert_to_long(in_fields, in_at);
}
inline std::string text_at(const lib_network::packet* in_fields, int in_at) {
  // The size is cast to int to keep the comparison signed. A null packet, a negative position or
  // one past the end gives empty text.
  return in_fields && in_at >= 0 && in_at < static_cast<int>(in_fields->size()) ? (*in_fields)[static_cast<size_t>(in_at)]
                                                                                : std::string();
}
inline int32_t int_of(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at);
}
inline std::string text_of(const lib_network::packet_row& in_row, int in_at) {
  // Only the upper end is tested, so the column must be 0 or more.
  return in_at < static_cast<int>(in_row.size()) ? in_row[static_cast<size_t>(in_at)] : std::string();
}
// Lists from field 2 whole, or one diagnostics line and nothing changes.
inline bool is_whole(const lib_network::packet* in_fields, std::string_view in_tag, std::string_view in_name,
                     std::initializer_list<int> in_widths, int in_after = 1) {
  // in_after is the last field before the lists: with the default 1, the result's field, they
  // start at field 2.
  if (ns_network::answer_lists::are_whole(in_fields, in_after, in_widths)) return true;
  engine::report(in_tag, std::string(in_name) + ": a row list is cut, nothing changed");
  return false;
}

}  // namespace ns_guild::answer_fields
