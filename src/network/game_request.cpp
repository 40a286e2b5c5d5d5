/*
 * Collects key and value fields into one form and hands it to the session's transport under a
 * request name. Calls to add chain and keep their order, so db_idx goes in last only if the caller
 * adds it last. The static readers pick fields out of an answer by position.
 */
#include "network/game_request.h"

#include "frame/number_text.h"
#include "frame/util_mgr.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"

namespace ns_network {

game_request::game_request() : game_request(session::instance(), true) {}

game_request::game_request(session& in_session) : game_request(in_session, true) {}

game_request game_request::without_uid() { return game_request(session::instance(), false); }

// The uid is read once, here, so a form built earlier keeps the value of that moment.
game_request::game_request(session& in_session, bool in_has_uid) : session_(&in_session) {
  if (in_has_uid) add("uid", session_links::instance().get_uid());
}

game_request& game_request::add(std::string_view in_key, std::string_view in_value) {
  util_network::instance().add_item(form_, in_key, in_value);
  return *this;
}

game_request& game_request::add_db_idx() {
  return add("db_idx", session_->str_db_index());
}

bool game_request::send(std::string_view in_name, lib_network::answer_callback in_callback, bool in_is_unique,
                           bool in_need_loading) {
  lib_network::http_connect* transport = session_->transport();
  if (!transport) return false;
  // The form is moved out even when the transport refuses, so another try needs a newly built
  // request. The false argument queues the request instead of sending it directly.
  if (transport->send(in_name, std::move(form_), std::move(in_callback), false, in_is_unique) != 1) return false;
  // Only a queued request gets an answer that hides the indicator again.
  if (in_need_loading) session_->show_loading();
  return true;
}

bool game_request::send_counted(std::string_view in_name, lib_network::answer_callback in_callback,
                                bool in_is_unique) {
  session_->send_basic_info();
  if (send(in_name, std::move(in_callback), in_is_unique)) return true;
  session_->receive_basic_info();
  return false;
}

int32_t game_request::int_at(const lib_network::packet* in_fields, int in_at) {
  return util_mgr::instance().convert_to_int(in_fields, in_at, -1);
}

std::optional<int32_t> game_request::parsed_int_at(const lib_network::packet* in_fields, int in_at) {
  // For the answer "7|1" index 1 gives 1, while index 2 gives nothing, which int_at would report
  // as -1.
  if (!in_fields || in_at < 0 || static_cast<size_t>(in_at) >= in_fields->size()) return std::nullopt;
  return number_text::parse_integer<int32_t>((*in_fields)[static_cast<size_t>(in_at)]);
}

}  // namespace ns_network
