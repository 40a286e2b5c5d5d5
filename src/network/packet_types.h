#pragma once
// The shapes every request and answer share: a form is an ordered list of
// text fields; an answer is the list of its `|`-separated fields; a row list
// is a list of rows of a fixed width.
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lib_network {

struct form_section {
  std::string key;
  std::string value;
  bool operator==(const form_section&) const = default;
};
// The fields in the order the request defines; posted in that order.
using form_data = std::vector<form_section>;

// A request header a caller adds (the operator credential). Header values
// are never logged and never handed to observers of the requests.
struct http_header {
  std::string name;
  std::string value;
};
using header_list = std::vector<http_header>;

using packet = std::vector<std::string>;
// A row is a view into the answer's fields: no copy, valid while the field
// array lives (an answer handler reads its rows before it returns).
using packet_row = std::span<const std::string>;
using packet_rows = std::vector<packet_row>;

// An answer handler: the answer's fields, or null when the body was empty
// (every handler treats that as a too short answer).
using answer_callback = std::function<void(const packet* in_fields)>;

}  // namespace lib_network
