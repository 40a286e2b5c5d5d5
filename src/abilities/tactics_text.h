#pragma once
// Fills the "{0}", "{1}" ... places of a localised text, each once.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ns_tactics {

inline std::string str_format(std::string in_text, std::initializer_list<std::string_view> in_args) {
  int n = 0;
  for (std::string_view arg : in_args) {
    const std::string place = "{" + std::to_string(n++) + "}";
    if (const size_t at = in_text.find(place); at != std::string::npos) in_text.replace(at, place.size(), arg);
  }
  return in_text;
}

}  // namespace ns_tactics
