#pragma once
// Building and sending a game request form: "uid" first, the request's own
// fields, "db_idx" last; empty values are left out. Every subsystem's
// connect manager builds and sends its forms with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "network/packet_types.h"

namespace ns_network {

class session;

class game_request {
 public:
  // Over the client's session.
  game_request();
  // Over the session a connect manager was built over.
  explicit game_request(session& in_session);
  // A form without "uid", for the few requests the server reads without one.
  static game_request without_uid();

  game_request& add(std::string_view in_key, std::string_view in_value);
  game_request& add(std::string_view in_key, int64_t in_value) { return add(in_key, std::to_string(in_value)); }
  game_request& add_flag(std::string_view in_key, bool in_value) { return add(in_key, in_value ? "1" : "0"); }
  game_request& add_db_idx();
  // Hands the form to the session's transport; false when it refuses. A
  // queued request with `in_need_loading` shows the loading indicator.
  bool send(std::string_view in_name, lib_network::answer_callback in_callback, bool in_is_unique,
            bool in_need_loading = false);
  // `send` for a refetch counted in the basic-info download: the count is
  // raised first and given back when the transport refuses, since no answer
  // will lower it then.
  bool send_counted(std::string_view in_name, lib_network::answer_callback in_callback, bool in_is_unique);

  // Field 1 of an answer as the result code (-1 when missing).
  static int32_t result_of(const lib_network::packet* in_fields) { return int_at(in_fields, 1); }
  static int32_t int_at(const lib_network::packet* in_fields, int in_at);
  // The field as an integer; nothing when it is absent or not a number.
  static std::optional<int32_t> parsed_int_at(const lib_network::packet* in_fields, int in_at);
  static bool has_answer(const lib_network::packet* in_fields) { return in_fields && in_fields->size() >= 2; }

 private:
  game_request(session& in_session, bool in_has_uid);

  session* session_;
  lib_network::form_data form_;
};

}  // namespace ns_network
