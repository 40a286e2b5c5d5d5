#include "network/nickname_length.h"

namespace ns_network {

int nickname_length::utf16_units(std::string_view in_text) {
  int units = 0;
  for (unsigned char c : in_text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

bool nickname_length::is_allowed(std::string_view in_text) {
  // The byte count first: a long text is refused without walking it.
  if (in_text.size() > static_cast<size_t>(4 * MAX)) return false;
  const int units = utf16_units(in_text);
  return units >= MIN && units <= MAX;
}

std::string nickname_length::why_refused(std::string_view in_text) {
  if (is_allowed(in_text)) return {};
  if (in_text.empty()) return "empty";
  // Bytes for a text too long to count, characters for one a player could type.
  if (in_text.size() > static_cast<size_t>(4 * MAX))
    return std::to_string(in_text.size()) + " bytes, more than " + std::to_string(MAX) + " characters";
  return std::to_string(utf16_units(in_text)) + " characters, more than " + std::to_string(MAX);
}

}  // namespace ns_network
