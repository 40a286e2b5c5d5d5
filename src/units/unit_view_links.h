#pragma once
// What the unit views ask of the combat tables and the unit catalogue,
// filled in app/. An empty entry answers "absent": no buff shows an icon and
// no menu figure is made.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ns_unit {

class unit_local_data;

// The part of a buff table row that its icon needs.
struct buff_icon_row {
  int32_t index = -1;
  int32_t buff_type = -1;
  std::string filename;   // the icon template "buff/{filename}"
  int32_t show_pos = -1;  // anchor preset on the unit's body; -1: no icon
  int32_t anchor = -1;    // anchor preset of the icon's own frame; -1: its origin
};

struct unit_view_links {
  // Combat: the buff table's row for an index; none when missing.
  std::function<std::optional<buff_icon_row>(int32_t in_buff_index)> buff_row;
  // Units: the catalogue row of a unit type and kind index; none when missing.
  std::function<std::shared_ptr<const unit_local_data>(int32_t in_unit_type, int32_t in_unit_index)> unit_row;

  static unit_view_links& instance();
  void reset_to_defaults() { *this = unit_view_links{}; }
};

}  // namespace ns_unit
