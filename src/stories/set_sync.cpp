/*
 * Builds the two requests that keep a story set in step with the server and judges their answers.
 * An add answer is tested by is_refused_add, a refetch answer by is_whole_get before read_rows
 * walks its list. No set is held here: each index leaves through the caller's callback.
 */
#include "stories/set_sync.h"

#include "frame/util_mgr.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/session_links.h"
#include "network/util_network.h"

namespace ns_story::set_sync {

using ns_network::game_request;

bool send_add(std::string_view in_name, int32_t in_index, lib_network::answer_callback in_callback) {
  if (in_index < 0 || !ns_network::session_links::instance().has_uid()) return false;
  return game_request().add("idx", in_index).add_db_idx().send(in_name, std::move(in_callback), false);
}

bool send_get(std::string_view in_name, lib_network::answer_callback in_callback) {
  return game_request().add_db_idx().send(in_name, std::move(in_callback), false);
}

bool is_refused_add(const lib_network::packet* in_fields) {
  // A missing or too short answer is not a refusal, so it asks for no refetch.
  return game_request::has_answer(in_fields) && game_request::result_of(in_fields) <= 0;
}

bool is_whole_get(const lib_network::packet* in_fields) {
  return game_request::has_answer(in_fields) && game_request::result_of(in_fields) >= 1 &&
         ns_network::answer_lists::are_whole(in_fields, 1, {1});
}

bool read_rows(const lib_network::packet* in_fields, int& io_index, const push_read& in_push) {
  const auto rows = util_network::instance().retrive_packet(in_fields, 1, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows)
    if (row.size() == 1) in_push(util_mgr::instance().convert_to_int(row[0], -1));
  return true;
}

}  // namespace ns_story::set_sync
