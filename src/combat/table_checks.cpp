/*
 * Both checks report a bad table row through engine::report and then return normally, so a caller
 * has to use the value check_enum_value hands back.
 */
#include "combat/table_checks.h"

#include <string>

#include "engine/diagnostics.h"

namespace ns_combat {

void check_row_index(std::string_view in_tag, int32_t in_row, int32_t in_index) {
  if (in_index == in_row) return;
  engine::report(in_tag, "row " + std::to_string(in_row) + ": key \"i\" is " + std::to_string(in_index) +
                             ", the row keeps its position");
}

int32_t check_enum_value(std::string_view in_tag, int32_t in_row, std::string_view in_key, int32_t in_value,
                         int32_t in_min, int32_t in_max, int32_t in_default) {
  // The default passes even outside the range: with 0 to 6 and default -1, a stored -1 is kept
  // silently, while 9 is reported and becomes -1.
  if (in_value == in_default || (in_value >= in_min && in_value <= in_max)) return in_value;
  engine::report(in_tag, "row " + std::to_string(in_row) + ": key \"" + std::string(in_key) + "\" has " +
                             std::to_string(in_value) + ", out of range; using " + std::to_string(in_default));
  return in_default;
}

}  // namespace ns_combat
