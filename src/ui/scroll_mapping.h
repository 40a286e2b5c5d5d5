#pragma once
// scroll_mapping: scrolls the main texture of its renderer's material
// sideways at a constant speed, for moving backgrounds. It follows the
// scaled frame time, so it speeds up with the game speed and stops while
// paused; the offset grows without limit and the texture wraps.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/renderer.h"

class scroll_mapping : public engine::component {
 public:
  // Texture widths per second.
  float ScrollSpeed = 0.1f;
  // The current horizontal offset.
  float Target_Offset = 0.0f;

  bool has_material() const { return static_cast<bool>(material_); }

 protected:
  // Takes the renderer of its object; without one it scrolls nothing.
  void start() override;
  void update() override;

 private:
  engine::ref<engine::renderer> material_;
};
