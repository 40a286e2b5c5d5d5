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

class unit;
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
  // Combat: an effect at the unit's rectangle at once, unattached, not looping
  // (BOMB1 at 4 x 4 after "boom", at 1 x 1 for each unit of a wiped-out side).
  std::function<bool(int32_t in_effect_type, unit& in_unit, float in_scale_x, float in_scale_y)> show_effect;
  // Combat: the skill symbol over a unit that starts a skill.
  std::function<bool(unit& in_unit)> show_skill_symbol;
  // Combat: the appear circle under a unit that enters the field.
  std::function<bool(unit& in_unit)> show_appear_particle;
  // Combat: the circle of a buff that starts on the unit, and its end with the buff's last timer.
  std::function<bool(unit& in_unit, int32_t in_buff_index)> show_buff_particle;
  std::function<bool(unit& in_unit, int32_t in_buff_index)> hide_buff_particle;

  static unit_view_links& instance();
  void reset_to_defaults() { *this = unit_view_links{}; }
};

}  // namespace ns_unit
