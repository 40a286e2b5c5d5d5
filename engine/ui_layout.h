#pragma once
// Automatic layout: components that size or place rectangles (layout
// groups, size fitters) derive from layout_controller. Nothing lays itself
// out on its own in this headless engine; a rebuild runs the controllers.
#include "engine/component.h"

namespace engine {

class rect_transform;

class layout_controller : public component {
 public:
  // Applies this controller's layout to its rectangle or its children.
  virtual void set_layout() = 0;
};

// Places the active children (less those being destroyed) left to right, each by its own width, with
// `spacing` between neighbours, counting from the children's anchor point:
// children anchored at the row's centre start at its centre, so a row of no
// width pinned where the first child goes lines them up from there.
class horizontal_layout_group : public layout_controller {
 public:
  float spacing() const noexcept { return spacing_; }
  void set_spacing(float in_spacing) noexcept { spacing_ = in_spacing; }
  void set_layout() override;

 private:
  float spacing_ = 0.0f;
};

// Rebuilds the layout under the rectangle at once: the controllers of its
// descendants first, deepest first (a parent sizes itself from settled
// children), then its own, each only while active and enabled. Returns how
// many controllers ran; 0 for null.
int force_rebuild_layout_immediate(rect_transform* in_rect);

}  // namespace engine
