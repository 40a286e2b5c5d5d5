#pragma once
// engine::rect_transform: the rectangle of a UI object, laid out in its
// parent's rectangle by anchors (fractions of the parent's size, 0..1), a
// pivot (the fraction of its own size that sits on the object's position)
// and a size delta (its size beyond what the anchors span).
//
// The object's own position (game_object::local_position) stays the one
// truth: the anchored position is read from it and written to it, so moving
// the object (a tween, set_position) and setting the anchored position never
// disagree. A parent without a rectangle counts as a zero rectangle at its origin.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/look_serial.h"
#include "engine/vec.h"

namespace engine {

class canvas;

// A rectangle by its lower-left corner and size, in one object's local space.
struct ui_rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float x_max() const noexcept { return x + width; }
  float y_max() const noexcept { return y + height; }
  friend bool operator==(const ui_rect&, const ui_rect&) = default;
};

class rect_transform : public component {
 public:
  vec2 anchor_min() const noexcept { return anchor_min_; }
  vec2 anchor_max() const noexcept { return anchor_max_; }
  vec2 pivot() const noexcept { return pivot_; }
  vec2 size_delta() const noexcept { return size_delta_; }
  // Anchors and pivot keep the object's position (the anchored position
  // follows from it).
  void set_anchor_min(vec2 in_anchor) noexcept { set_place(anchor_min_, in_anchor); }
  void set_anchor_max(vec2 in_anchor) noexcept { set_place(anchor_max_, in_anchor); }
  void set_pivot(vec2 in_pivot) noexcept { set_place(pivot_, in_pivot); }
  void set_size_delta(vec2 in_size_delta) noexcept { set_place(size_delta_, in_size_delta); }

  // The size: the parent's size times the anchor span, plus the size delta.
  vec2 size() const;
  // Sets the size delta so that size() becomes in_size under the current anchors.
  void set_size(vec2 in_size);
  // The rectangle in the object's own space (the pivot at the origin). It is
  // kept while the place count and the tree's shape stand (a rectangle
  // follows from its own and its parents' settings alone): a frame and a
  // hit test ask it of every graphic, each time up the whole tree.
  ui_rect rect() const;

  // The position of the pivot relative to the anchors' reference point.
  vec2 anchored_position() const;
  void set_anchored_position(vec2 in_position);

  // The four corners in world space: bottom left, top left, top right, bottom right.
  std::array<vec3, 4> world_corners() const;
  // World <-> the object's own space (position, rotation, scale up the tree).
  vec2 world_to_local(vec2 in_world) const;
  vec2 local_to_world(vec2 in_local) const;
  // Whether the world point lies inside the rectangle, edges included.
  bool contains_world_point(vec2 in_world) const;

  // The screen point in the object's own space, through the canvas above it
  // (pixels for an overlay canvas, its camera otherwise). 0 without a canvas
  // above the object; 1 otherwise.
  int screen_to_local(vec2 in_screen, vec2& out_local) const;
  // The pivot's screen position. 0 without a canvas above; 1 otherwise.
  int screen_position(vec2& out_screen) const;

 private:
  // The parent's rectangle in the parent's own space (zero without one).
  ui_rect parent_rect() const;
  vec2 anchor_reference() const;

  vec2 anchor_min_{0.5f, 0.5f};
  vec2 anchor_max_{0.5f, 0.5f};
  vec2 pivot_{0.5f, 0.5f};
  vec2 size_delta_{100.0f, 100.0f};
  mutable ui_rect rect_;
  mutable uint64_t rect_places_ = 0;  // the counts rect_ was worked out at
  mutable uint64_t rect_shape_ = 0;
};

}  // namespace engine
