#pragma once
// How both story stores keep their set in step with the server: an add
// request per new index, a refetch of the whole set when an add is
// refused, and the reading of the set's row list (one index per row,
// closed by "end") from a refetch or the basic-info answer.
//
// Requests are queued and not unique, their forms built by game_request
// ("uid", the request's fields, "db_idx"; empty values left out). No answer
// shows an error: the set in memory is already right for play.
#include <cstdint>
#include <functional>
#include <string_view>

#include "network/packet_types.h"

namespace ns_story::set_sync {

// Records one index read from the server, without save or send.
using push_read = std::function<void(int32_t in_index)>;

// "{name}" with "uid", "idx", "db_idx". False, nothing sent, for a negative
// index or without a uid (a new player: the mark stays in memory only);
// else whether the transport took it.
bool send_add(std::string_view in_name, int32_t in_index, lib_network::answer_callback in_callback);
// "{name}" with "uid", "db_idx"; whether the transport took it.
bool send_get(std::string_view in_name, lib_network::answer_callback in_callback);

// Whether an add answer asks for the whole set again: at least two fields
// and a result of 0 or less (unreadable reads -1).
bool is_refused_add(const lib_network::packet* in_fields);
// Whether a get answer may replace the set: a result of 1 or more and its
// row list whole up to "end". A cut list is refused before the set is
// emptied, so the set stays as it was.
bool is_whole_get(const lib_network::packet* in_fields);

// Reads rows of one field from the field after `io_index` up to "end",
// leaving the position on it; a row that is no integer reads -1 and is
// given to `in_push` like any other (the store skips it). False when no
// list could be read or it holds no rows.
bool read_rows(const lib_network::packet* in_fields, int& io_index, const push_read& in_push);

}  // namespace ns_story::set_sync
