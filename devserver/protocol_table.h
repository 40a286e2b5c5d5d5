#pragma once
// The devserver's own table of the protocol's requests: for every request
// the client sends, the server it goes to and its form fields in order.
// Written from the protocol, not from the client's code (it shares nothing
// with the client's network folder), so a mistake in either shows against
// the other.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/multipart_reader.h"
#include "devserver/request_kind.h"

namespace devserver {

struct field_rule {
  std::string_view name;
  // The client leaves out a field whose value is empty; only a field the
  // protocol lets be empty (zoom_set_req's uid before login) may be missing.
  bool required = true;
};

struct request_rule {
  std::string_view name;
  request_kind kind = request_kind::game;
  std::vector<field_rule> fields;  // in the order they are sent
};

// The rule for a request name; nothing for a name the table does not hold.
const request_rule* find_request_rule(std::string_view name);

// What is wrong with a request against the table: an unknown name, the
// wrong server, a missing, unexpected, repeated, misordered or empty field.
// Nothing when it keeps the protocol.
std::optional<std::string> check_request(request_kind kind, std::string_view name,
                                         const std::vector<form_field>& fields);

}  // namespace devserver
