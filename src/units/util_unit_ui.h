#pragma once
// util_unit_ui: makes menu unit figures from a unit type and kind index.
#include <cstdint>
#include <string>

#include "engine/vec.h"
#include "units/unit_ui.h"

namespace ns_unit {

class util_unit_ui {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_ui";

  static util_unit_ui& instance();

  // Null for no parent, no catalogue row, an empty path, a missing template or
  // one without the figure or its rectangle (that copy is destroyed and named).
  unit_ui* make_unit_ui(int32_t in_unit_type, int32_t in_unit_index, engine::game_object* in_parent,
                        bool in_touch_enabled, engine::vec2 in_pos, engine::vec3 in_scale, engine::vec2 in_anchor_min,
                        engine::vec2 in_anchor_max, float in_rect_height, float in_max_scale) const;
  // "unit/{hero|soldier|game_obj|monster}/ui/{file}"; empty for other types.
  static std::string get_ui_path(int32_t in_unit_type, const std::string& in_filename);

 private:
  util_unit_ui() = default;
};

}  // namespace ns_unit
