#pragma once
// engine::light: a scene light. Nothing is lit headless; the colour and
// intensity are kept so that scene components can animate them and tests can
// read them.
#include "engine/color.h"
#include "engine/component.h"

namespace engine {

class light : public component {
 public:
  const color& get_color() const noexcept { return color_; }
  void set_color(const color& in_color) noexcept { color_ = in_color; }
  float intensity() const noexcept { return intensity_; }
  void set_intensity(float in_intensity) noexcept { intensity_ = in_intensity; }

 private:
  color color_{};
  float intensity_ = 1.0f;
};

}  // namespace engine
