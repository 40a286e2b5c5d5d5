#pragma once
// Checks of packaged table rows: a row whose own number is not its position,
// and a value outside its enumeration, are reported with table, row and key;
// the value then takes the key's default so nothing indexes out of range.
#include <cstdint>
#include <string_view>

namespace ns_combat {

// Reports when in_index differs from in_row; the row keeps its position.
void check_row_index(std::string_view in_tag, int32_t in_row, int32_t in_index);
// The value when it lies in [in_min, in_max] or equals the default; else the default, reported.
int32_t check_enum_value(std::string_view in_tag, int32_t in_row, std::string_view in_key, int32_t in_value,
                         int32_t in_min, int32_t in_max, int32_t in_default);

}  // namespace ns_combat
