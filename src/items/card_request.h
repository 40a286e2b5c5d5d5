#pragma once
// Building and sending the card and deck request forms: "uid" first, the
// request's own fields, "db_idx" last; empty values are left out.
#include <cstdint>
#include <string>
#include <string_view>

#include "network/packet_types.h"

namespace ns_card {

class card_request {
 public:
  card_request();

  card_request& add(std::string_view in_key, std::string_view in_value);
  card_request& add(std::string_view in_key, int64_t in_value) { return add(in_key, std::to_string(in_value)); }
  card_request& add_flag(std::string_view in_key, bool in_value) { return add(in_key, in_value ? "1" : "0"); }
  card_request& add_db_idx();
  // Hands the form to the session's transport; false when it refuses.
  bool send(std::string_view in_name, lib_network::answer_callback in_callback, bool in_is_unique);

  // Field 1 of an answer as the result code (-1 when missing).
  static int32_t result_of(const lib_network::packet* in_fields);
  static int32_t int_at(const lib_network::packet* in_fields, int in_at);

 private:
  lib_network::form_data form_;
};

}  // namespace ns_card
