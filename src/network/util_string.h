#pragma once
// Text helpers of the protocol: the answer trim and the clean-up of list values.
#include <string>
#include <string_view>

class util_string {
 public:
  static util_string& instance();

  // The answer trim: removes one leading "\r", then one leading "\n", then one
  // trailing "\n", then one trailing "\r", then one trailing "|", each only if present.
  std::string_view check_exception_string(std::string_view in_text) const;
  // Removes one leading prefix (trailing suffix) when present; an empty prefix
  // (suffix) leaves the text as it is.
  std::string check_exception_string_first(std::string_view in_text, std::string_view in_prefix) const;
  std::string check_exception_string_end(std::string_view in_text, std::string_view in_suffix) const;
  // For form values built from lists: removes one trailing ",", then one
  // trailing "/", then one trailing "|", each only if present.
  std::string check_exception_packet_item(std::string_view in_text) const;
  // The uid in groups of four characters joined by "-"; a last group shorter
  // than four is written as it is ("12345" gives "1234-5"). Empty for empty.
  std::string str_uid_seperate(std::string_view in_uid) const;
  // A real as a form value: the general form with at most seven significant
  // digits (0.25, 0.3333333), always with "." whatever the locale.
  static std::string str_wire_real(double in_value);
};
