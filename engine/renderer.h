#pragma once
// engine::renderer: what draws a world (non-UI) object, reduced to what the
// game reads and writes of it: the colour of its material (white, opaque
// until set) and the offset of its main texture (scrolling backgrounds).
// Material fades (engine/tween.h) drive this colour's alpha.
// Nothing is drawn: tests read the values.
#include "engine/component.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"

namespace engine {

class renderer : public component {
 public:
  const color& material_color() const noexcept { return material_color_; }
  void set_material_color(const color& in_color) noexcept { material_color_ = in_color; }
  // In texture widths and heights; the texture wraps.
  vec2 main_texture_offset() const noexcept { return main_texture_offset_; }
  void set_main_texture_offset(vec2 in_offset) noexcept { main_texture_offset_ = in_offset; }

 private:
  color material_color_{};
  vec2 main_texture_offset_{};
};

}  // namespace engine
