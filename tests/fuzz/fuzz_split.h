#pragma once
// The transport's trim and split of an answer text, for the fuzz targets
// (kept here so they need no HTTP client).
#include <optional>
#include <string_view>

#include "network/packet_types.h"
#include "network/util_string.h"

namespace fuzz {

inline std::optional<lib_network::packet> split(std::string_view in_text) {
  const std::string_view text = util_string::instance().check_exception_string(in_text);
  if (text.empty()) return std::nullopt;
  lib_network::packet fields;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    fields.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

}  // namespace fuzz
