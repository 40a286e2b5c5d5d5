/*
 * Builds a buff row from its parsed record; the constructor takes the values as they come, and
 * check_values has to run afterwards to bring the enumerated ones into range.
 */
#include "combat/buff_data.h"

#include "combat/table_checks.h"

namespace ns_buff {

// Only 1 sets a flag, so the default -1 reads as false.
buff_data::buff_data(const json_data& in_data)
    : index_(in_data.i),
      buff_type_(static_cast<buff_enum::type>(in_data.t)),
      filename_(in_data.f),
      is_dps_attack_(in_data.d_a == 1),
      is_duration_need_(in_data.d_n == 1),
      show_pos_(in_data.s_p),
      anchor_(in_data.ac) {}

void buff_data::check_values(std::string_view in_tag, int32_t in_row) {
  ns_combat::check_row_index(in_tag, in_row, index_);
  buff_type_ = static_cast<buff_enum::type>(
      ns_combat::check_enum_value(in_tag, in_row, "t", static_cast<int32_t>(buff_type_), 0, 1, -1));
  show_pos_ = ns_combat::check_enum_value(in_tag, in_row, "s_p", show_pos_, 0, ANCHOR_PRESET_MAX, -1);
  anchor_ = ns_combat::check_enum_value(in_tag, in_row, "ac", anchor_, 0, ANCHOR_PRESET_MAX, -1);
}

}  // namespace ns_buff
