#pragma once
// util_transform: anchor points of world rectangles given by centre and half
// sizes (world units, y up), and viewport-to-world conversion through the
// main camera. Stateless single instance; a missing input gives (0, 0).
#include <cstdint>

#include "engine/vec.h"
#include "frame/logic_enums.h"

class util_transform {
 public:
  static constexpr const char* TAG = "util_transform";
  using anchor = logic::enums::ANCHOR_PRESET::value;

  static util_transform& instance();
  util_transform(const util_transform&) = delete;
  util_transform& operator=(const util_transform&) = delete;

  // The point the preset names: x left / centre / right, y top / middle /
  // bottom of the rectangle. NONE or an unknown preset: (0, 0).
  engine::vec2 calc_pos(anchor in_anchor, float in_center_x, float in_center_y, float in_width_half,
                        float in_height_half) const;
  // The same point negated: the offset that puts it on the origin.
  engine::vec2 calc_anchor(anchor in_anchor, float in_center_x, float in_center_y, float in_width_half,
                           float in_height_half) const;
  // Picks x among left, centre, right and y among top, middle, bottom.
  engine::vec2 calc_pos_internal(anchor in_anchor, float in_center_x, float in_center_y, float in_left,
                                 float in_right, float in_top, float in_btm) const;
  // The world point of a viewport point (0..1 of the screen) through the
  // main camera; (0, 0) without one.
  engine::vec2 find_world_pos(float in_viewport_x, float in_viewport_y) const;

 private:
  util_transform() = default;
};
