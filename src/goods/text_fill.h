#pragma once
// Filling one placeholder of a language text: the first "{n}" becomes the value.
#include <string>
#include <string_view>

namespace ns_goods {

inline void fill_text(std::string& io_text, std::string_view in_key, std::string_view in_value) {
  if (const size_t at = io_text.find(in_key); at != std::string::npos) io_text.replace(at, in_key.size(), in_value);
}

// The text with its first "{0}" filled.
inline std::string filled_text(std::string in_text, std::string_view in_value) {
  fill_text(in_text, "{0}", in_value);
  return in_text;
}

}  // namespace ns_goods
