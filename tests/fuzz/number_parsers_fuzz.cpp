// Any answer text, split into fields: the number parsers read each field
// without crashing and agree with each other (an int is the same long, a
// bool is the integer 1, a decimal is finite), the indexed forms give the
// default outside the fields, and every number the client writes as a text
// reads back as the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/util_mgr.h"
#include "fuzz_support.h"
#include "network/http_connect.h"

namespace {

// Two different defaults tell "read" from "fell back".
template <class T, class F>
std::optional<T> parsed(F in_parse) {
  const T a = in_parse(T(-1));
  const T b = in_parse(T(-2));
  if (a == b) return a;
  return std::nullopt;
}

void check_field(const util_mgr& u, std::string_view in_field) {
  const auto as_int = parsed<int32_t>([&](int32_t d) { return u.convert_to_int(in_field, d); });
  const auto as_long = parsed<int64_t>([&](int64_t d) { return u.convert_to_long(in_field, d); });
  const auto as_float = parsed<float>([&](float d) { return u.convert_to_float(in_field, d); });
  if (as_int && (!as_long || *as_long != *as_int)) std::abort();
  if (as_long && !as_float) std::abort();  // every integer text is also a decimal text
  if (as_float && !std::isfinite(*as_float)) std::abort();
  const std::vector<std::string> one{std::string(in_field)};
  if (u.convert_to_bool(&one, 0) != (as_long && *as_long == 1)) std::abort();

  if (as_long) {
    // The grouped text ("1,234") is read back by the decimal parser.
    const auto back = parsed<float>([&](float d) { return u.convert_to_float(u.str_num(*as_long), d); });
    if (!back || *back != static_cast<float>(*as_long)) std::abort();
  }
  if (as_float) {
    const float shown = *as_float >= 1000.0f ? std::floor(*as_float) : *as_float;
    const auto back = parsed<float>([&](float d) { return u.convert_to_float(u.str_num(*as_float), d); });
    if (!back || std::fabs(*back - shown) > 1e-6f * std::fabs(shown) + 1e-37f) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const util_mgr& u = util_mgr::instance();
  const std::string_view text = fuzz_support::as_text(data, size);
  check_field(u, text);
  const auto fields = lib_network::http_connect::retrieve_packet(text);
  if (!fields) return 0;
  const int count = static_cast<int>(fields->size());
  for (int i = -1; i <= count; ++i) {
    const bool inside = i >= 0 && i < count;
    if (inside) check_field(u, (*fields)[static_cast<size_t>(i)]);
    const int32_t expect = inside ? u.convert_to_int((*fields)[static_cast<size_t>(i)], -7) : -7;
    if (u.convert_to_int(&*fields, i, -7) != expect) std::abort();
    if (!inside && (u.convert_to_long(&*fields, i, -7) != -7 || u.convert_to_float(&*fields, i, -7.0f) != -7.0f ||
                    u.convert_to_bool(&*fields, i)))
      std::abort();
  }
  if (u.convert_to_int(static_cast<const std::vector<std::string>*>(nullptr), 0, -7) != -7) std::abort();
  return 0;
}
