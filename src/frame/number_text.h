#pragma once
// Reading numbers out of texts the way every answer reader does: the whole
// text, trimmed of white space, an optional sign and digits, inside the
// type's range. Header-only so small readers (and fuzz targets) need no
// other part of the frame.
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace number_text {

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

inline std::string_view trim(std::string_view in_str) {
  while (!in_str.empty() && is_space(in_str.front())) in_str.remove_prefix(1);
  while (!in_str.empty() && is_space(in_str.back())) in_str.remove_suffix(1);
  return in_str;
}

template <class I>
std::optional<I> parse_integer(std::string_view in_str) {
  std::string_view s = trim(in_str);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  I value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace number_text
