#pragma once
// engine::renderer: what draws a world (non-UI) object, reduced to what the
// game reads and writes of it: the colour of its material (white, opaque
// until set). Material fades (engine/tween.h) drive this colour's alpha.
// Nothing is drawn: tests read the values.
#include "engine/component.h"
#include "engine/ui_graphic.h"

namespace engine {

class renderer : public component {
 public:
  const color& material_color() const noexcept { return material_color_; }
  void set_material_color(const color& in_color) noexcept { material_color_ = in_color; }

 private:
  color material_color_{};
};

}  // namespace engine
