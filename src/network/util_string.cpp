/*
 * Trims and formats protocol text. The two drop helpers shorten a view in place by at most one
 * piece per call, and the trimming methods chain them, so the order of the calls decides which
 * pieces are found.
 */
#include "network/util_string.h"
#include <algorithm>
#include <charconv>

namespace {

void drop_front(std::string_view& text, std::string_view part) {
  if (text.starts_with(part)) text.remove_prefix(part.size());
}
void drop_back(std::string_view& text, std::string_view part) {
  if (text.ends_with(part)) text.remove_suffix(part.size());
}

}  // namespace

util_string& util_string::instance() {
  static util_string one;
  return one;
}

// The result is a view into the caller's text and must not outlive it. Example: "\r\n1|\n" becomes
// "1|\n" after the front steps, then "1|", then "1".
std::string_view util_string::check_exception_string(std::string_view in_text) const {
  drop_front(in_text, "\r");
  drop_front(in_text, "\n");
  drop_back(in_text, "\n");
  drop_back(in_text, "\r");
  drop_back(in_text, "|");
  return in_text;
}

std::string util_string::check_exception_string_first(std::string_view in_text, std::string_view in_prefix) const {
  if (!in_prefix.empty()) drop_front(in_text, in_prefix);
  return std::string(in_text);
}

std::string util_string::check_exception_string_end(std::string_view in_text, std::string_view in_suffix) const {
  if (!in_suffix.empty()) drop_back(in_text, in_suffix);
  return std::string(in_text);
}

// Example: "3/5/," gives "3/5", but "3,/" gives "3,", because the comma was looked for first.
std::string util_string::check_exception_packet_item(std::string_view in_text) const {
  drop_back(in_text, ",");
  drop_back(in_text, "/");
  drop_back(in_text, "|");
  return std::string(in_text);
}

std::string util_string::str_uid_seperate(std::string_view in_uid) const {
  std::string out;
  for (size_t i = 0; i < in_uid.size(); i += 4) {
    if (i) out.push_back('-');
    out.append(in_uid.substr(i, 4));
  }
  return out;
}

std::string util_string::str_wire_real(double in_value) {
  // to_chars ignores the locale; the replace keeps that promise should the
  // formatting ever move to a locale-aware call.
  char buffer[32];
  // Seven digits with sign, point and exponent stay far below 32 characters, so the call cannot
  // run out of room.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), in_value, std::chars_format::general, 7);
  std::string out(buffer, result.ptr);
  std::replace(out.begin(), out.end(), ',', '.');
  return out;
}
