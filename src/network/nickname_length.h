#pragma once
// The one rule of a nickname's length: 1 to 16 UTF-16 code units, as the
// player types it. The popups check it as the player types; the answers that
// bring a nickname check it too, since the nickname is kept in the settings
// file and a server's text of any length must not reach it.
#include <string>
#include <string_view>

namespace ns_network {

struct nickname_length {
  static constexpr int MIN = 1;
  static constexpr int MAX = 16;
  // UTF-16 code units of a UTF-8 text (a character above U+FFFF counts 2).
  static int utf16_units(std::string_view in_text);
  static bool is_allowed(std::string_view in_text);
  // Why a nickname is refused, for a failure's reason ("empty", "3145728
  // bytes, more than 16 characters"); empty for an allowed one.
  static std::string why_refused(std::string_view in_text);
};

}  // namespace ns_network
