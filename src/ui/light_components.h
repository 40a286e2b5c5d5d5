#pragma once
// The lighting components placed in scenes:
//   ns_light::light             marks a light (subscribes through its base, no behaviour)
//   ns_light::light_lens_flare  marks a lens flare (no behaviour)
//   light_color_rot             swings the colour of the light on its object
//                               from color_src to color_dest and back, one
//                               way in `duration` seconds of game time
#include "engine/color.h"
#include "engine/component.h"
#include "engine/light.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_light {

class light : public ns_custom::callback::ComponentCustomCallback {
 public:
  void init() {}

 protected:
  void awake() override {
    add_event();
    init();
  }
};

class light_lens_flare : public engine::component {};

}  // namespace ns_light

class light_color_rot : public engine::component {
 public:
  static constexpr engine::color YELLOW{1.0f, 1.0f, 0.0f, 1.0f};

  float duration = 5.0f;
  engine::color color_src{};
  engine::color color_dest = YELLOW;

  // The colour at in_time seconds: ping-pong over duration, blended linearly.
  // A duration of 0 or less shows color_src.
  engine::color color_at(double in_time) const;

 protected:
  void start() override;
  void update() override;

 private:
  engine::ref<engine::light> light_;
};
