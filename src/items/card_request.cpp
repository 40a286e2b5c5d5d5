/*
 * Gathers the fields of one request in form_ and hands them to the session's transport, and reads
 * integers back out of answers.
 */
#include "items/card_request.h"

#include "frame/util_mgr.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"

namespace ns_card {

// Adding the id here puts it ahead of whatever the caller adds.
card_request::card_request() { add("uid", ns_network::session_links::instance().get_uid()); }

card_request& card_request::add(std::string_view in_key, std::string_view in_value) {
  util_network::instance().add_item(form_, in_key, in_value);
  return *this;
}

card_request& card_request::add_db_idx() { return add("db_idx", ns_network::session::instance().str_db_index()); }

bool card_request::send(std::string_view in_name, lib_network::answer_callback in_callback, bool in_is_unique) {
  lib_network::http_connect* transport = ns_network::session::instance().transport();
  if (!transport) return false;
  // The form is moved out, so an object serves for one send; a new request needs a new object.
  return transport->send(in_name, std::move(form_), std::move(in_callback), false, in_is_unique) == 1;
}

int32_t card_request::result_of(const lib_network::packet* in_fields) { return int_at(in_fields, 1); }

int32_t card_request::int_at(const lib_network::packet* in_fields, int in_at) {
  return util_mgr::instance().convert_to_int(in_fields, in_at, -1);
}

}  // namespace ns_card
