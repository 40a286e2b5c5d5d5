/*
 * Replaces out-of-range numbers: each entry point works out the value to use, and one shared
 * helper reports the change and returns it.
 */
#include "frame/server_range.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics.h"

namespace server_range {
namespace {

int32_t taken(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max,
              int32_t in_taken) {
  // The comparison stands for "was outside": with 0..10, 12 becomes 10 and is reported, while 10
  // stays 10 silently.
  if (in_taken != in_value)
    engine::report(in_tag, std::string(in_what) + " " + std::to_string(in_value) + " is out of " +
                               std::to_string(in_min) + ".." + std::to_string(in_max) + "; held at " +
                               std::to_string(in_taken));
  return in_taken;
}

}  // namespace

int32_t held(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max) {
  // std::clamp needs in_min <= in_max; reversed ends are undefined behaviour.
  return taken(in_tag, in_what, in_value, in_min, in_max, std::clamp(in_value, in_min, in_max));
}

int32_t held_or(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max,
                int32_t in_fallback) {
  // Both ends count as inside. The fallback itself is not checked against the range.
  const bool inside = in_value >= in_min && in_value <= in_max;
  return taken(in_tag, in_what, in_value, in_min, in_max, inside ? in_value : in_fallback);
}

}  // namespace server_range
