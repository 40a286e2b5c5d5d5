#pragma once
// The arena screens' texts: a language text, one with its "{0}" filled
// with a number written with thousands separators, and a pattern whose
// "{n}" are replaced by the n-th argument (in one pass, so an argument's own
// braces stay as they are).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"

namespace ns_pvp_basic {

inline const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

inline std::string text_with_num(std::string_view in_key, int64_t in_value) {
  return ns_goods::filled_text(text_of(in_key), util_mgr::instance().str_num(in_value));
}

inline std::string format_text(std::string_view in_pattern, std::initializer_list<std::string_view> in_args) {
  std::string out;
  for (size_t at = 0; at < in_pattern.size();) {
    const size_t close = in_pattern[at] == '{' ? in_pattern.find('}', at) : std::string_view::npos;
    if (close != std::string_view::npos && close - at == 2 && in_pattern[at + 1] >= '0' && in_pattern[at + 1] <= '9' &&
        static_cast<size_t>(in_pattern[at + 1] - '0') < in_args.size()) {
      out += *(in_args.begin() + (in_pattern[at + 1] - '0'));
      at = close + 1;
      continue;
    }
    out += in_pattern[at++];
  }
  return out;
}

}  // namespace ns_pvp_basic
