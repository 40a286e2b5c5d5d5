#pragma once
// util_rect_transform: geometry of UI element rectangles (pivot, anchors,
// anchored position, size, local scale, edge offsets). Stateless single
// instance; a missing element gives the zero vector, null or 0.
#include <array>
#include <optional>

#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "frame/logic_enums.h"

namespace engine {
class game_object;
}

class util_rect_transform {
 public:
  static constexpr const char* TAG = "util_rect_transform";

  static util_rect_transform& instance();
  util_rect_transform(const util_rect_transform&) = delete;
  util_rect_transform& operator=(const util_rect_transform&) = delete;

  // The anchored position; divided componentwise by in_scale (zero when a
  // scale component is 0 or less).
  engine::vec2 calc_pos_anchored(const engine::rect_transform* in_rect_transform) const;
  engine::vec2 calc_pos_anchored(const engine::rect_transform* in_rect_transform, engine::vec2 in_scale) const;
  // Width times local x scale, height times local y scale.
  engine::vec2 calc_size(const engine::rect_transform* in_rect_transform) const;
  // The element's place within its root, as an anchored position with the
  // target pivot and anchors: each element up to (not including) the root
  // adds its anchored position under the target anchors and its size times
  // (target pivot - own pivot). The walk also stops at a parent without a
  // rectangle. The elements are left as they were.
  engine::vec2 calc_pos_using_root(engine::rect_transform* in_rect_transform, engine::vec2 in_target_pivot,
                                   engine::vec2 in_target_anchor_min, engine::vec2 in_target_anchor_max) const;
  engine::vec2 calc_pos_using_root(engine::rect_transform* in_rect_transform, engine::vec2 in_target_pivot,
                                   logic::enums::ANCHOR_PRESET::value in_target_anchor_preset) const;
  // Sets the anchored position of the object's rectangle; 0 without one, else 1.
  int set_pos_ui(engine::game_object* in_game_obj, engine::vec2 in_pos) const;
  // The four world corners (bottom left, top left, top right, bottom right); null for a missing element.
  std::optional<std::array<engine::vec3, 4>> get_corner_world_pos(
      const engine::rect_transform* in_rect_transform) const;
  // Halfway between corner 0 and corner 2 in x and y, with corner 0's z.
  engine::vec3 get_center_world_pos(const engine::rect_transform* in_rect_transform) const;
  // Edge offsets from the anchors: left / bottom set the lower-left offset's
  // x / y to the value, right / top set the upper-right offset's x / y to
  // minus the value; the other component is kept. 1, or 0 for a missing element.
  int set_left(engine::rect_transform* in_rect_transform, float in_value) const;
  int set_right(engine::rect_transform* in_rect_transform, float in_value) const;
  int set_top(engine::rect_transform* in_rect_transform, float in_value) const;
  int set_bottom(engine::rect_transform* in_rect_transform, float in_value) const;

  // The lower-left and upper-right edge offsets from the anchor corners.
  static engine::vec2 offset_min(const engine::rect_transform& in_rect_transform);
  static engine::vec2 offset_max(const engine::rect_transform& in_rect_transform);
  static void set_offset_min(engine::rect_transform& io_rect_transform, engine::vec2 in_offset);
  static void set_offset_max(engine::rect_transform& io_rect_transform, engine::vec2 in_offset);

 private:
  util_rect_transform() = default;
};
