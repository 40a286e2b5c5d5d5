#pragma once
// The arena screens' texts: a language text, and one with its "{0}" filled
// with a number written with thousands separators.
#include <cstdint>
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

}  // namespace ns_pvp_basic
