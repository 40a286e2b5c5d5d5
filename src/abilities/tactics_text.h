#pragma once
// Fills the "{0}", "{1}" ... places of a localised text.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ns_tactics {

// Each place once.
inline std::string str_format(std::string in_text, std::initializer_list<std::string_view> in_args) {
  int n = 0;
  for (std::string_view arg : in_args) {
    const std::string place = "{" + std::to_string(n++) + "}";
    if (const size_t at = in_text.find(place); at != std::string::npos) in_text.replace(at, place.size(), arg);
  }
  return in_text;
}

// The same, filling every occurrence of each place.
inline std::string str_format_all(std::string in_text, std::initializer_list<std::string_view> in_args) {
  int n = 0;
  for (std::string_view arg : in_args) {
    const std::string place = "{" + std::to_string(n++) + "}";
    for (size_t at = in_text.find(place); at != std::string::npos; at = in_text.find(place, at + arg.size()))
      in_text.replace(at, place.size(), arg);
  }
  return in_text;
}

}  // namespace ns_tactics
