/*
 * Derives the light's colour at each update from the absolute time, so no error builds up between
 * frames.
 */
#include "ui/light_components.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

engine::color light_color_rot::color_at(double in_time) const {
  // Written as a negation so that a NaN duration also returns color_src.
  if (!(duration > 0.0f)) return color_src;
  const double length = duration;
  // Rises from 0 to duration and falls back, repeating.
  const double t = length - std::fabs(std::fmod(std::fabs(in_time), 2.0 * length) - length);
  // With duration 5, time 2 gives t = 2 and k = 0.4; time 7 gives t = 5 - |7 - 5| = 3 and k = 0.6,
  // on the way back.
  const float k = static_cast<float>(t / length);
  return {lerp(color_src.r, color_dest.r, k), lerp(color_src.g, color_dest.g, k), lerp(color_src.b, color_dest.b, k),
          lerp(color_src.a, color_dest.a, k)};
}

void light_color_rot::start() { light_ = get_component<engine::light>(); }

void light_color_rot::update() {
  if (engine::light* l = light_.get()) l->set_color(color_at(engine::time_since_start()));
}
