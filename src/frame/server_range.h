#pragma once
// A number the server gives, held to the range its record allows before any
// loop, table look-up or arithmetic uses it: a value outside it is taken at
// the nearer end, with one diagnostics line saying what it was.
#include <cstdint>
#include <string_view>

namespace server_range {

int32_t held(std::string_view in_tag, std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max);

}  // namespace server_range
