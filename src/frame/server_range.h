#pragma once
// A number the server gives, held to the range its record allows before any
// loop, table look-up or arithmetic uses it, with one diagnostics line saying
// what it was when it was outside.
#include <cstdint>
#include <string_view>

namespace server_range {

// A value outside [in_min, in_max] is taken at the nearer end.
int32_t held(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max);

// A value outside [in_min, in_max] is taken as `in_fallback`: for a number
// whose nearer end would mean something the server did not say (a refill
// period already over asks the server again at once).
int32_t held_or(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max,
                int32_t in_fallback);

// A score or another count that is never below 0, so that the difference of
// two of them always fits.
inline int32_t held_count(std::string_view in_tag, std::string_view in_what, int32_t in_value) {
  return held(in_tag, in_what, in_value, 0, INT32_MAX);
}

}  // namespace server_range
