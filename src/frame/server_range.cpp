#include "frame/server_range.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics.h"

namespace server_range {

int32_t held(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max) {
  const int32_t bounded = std::clamp(in_value, in_min, in_max);
  if (bounded != in_value)
    engine::report(in_tag, std::string(in_what) + " " + std::to_string(in_value) + " is out of " +
                               std::to_string(in_min) + ".." + std::to_string(in_max) + "; held at " +
                               std::to_string(bounded));
  return bounded;
}

}  // namespace server_range
