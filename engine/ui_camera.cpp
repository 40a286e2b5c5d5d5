/*
 * Finds the active main camera and converts between screen pixels and world units. Both
 * conversions measure from the screen's centre and the owner's position with the same factor, so
 * each undoes the other.
 */
#include "engine/ui_camera.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/look_serial.h"
#include "engine/ui_screen.h"

namespace engine {

camera* camera::main() {
  for (game_object* o : find_all_with_tag(MAIN_TAG))
    for (camera* c : o->get_components<camera>())
      if (c->is_active_and_enabled()) return c;
  return nullptr;
}

int camera::set_orthographic_size(float in_size) noexcept {
  if (!std::isfinite(in_size) || in_size <= 0.0f) return 0;
  set_place(orthographic_size_, in_size);
  return 1;
}

float camera::aspect() const {
  const vec2 s = screen_size();
  return s.x / s.y;
}

float camera::world_per_pixel() const { return 2.0f * orthographic_size_ / screen_size().y; }

vec2 camera::screen_to_world(vec2 in_screen) const {
  const vec2 s = screen_size();
  const vec3 pos = owner()->position();
  const float k = world_per_pixel();
  return {pos.x + (in_screen.x - 0.5f * s.x) * k, pos.y + (in_screen.y - 0.5f * s.y) * k};
}

vec2 camera::world_to_screen(vec2 in_world) const {
  const vec2 s = screen_size();
  const vec3 pos = owner()->position();
  const float k = world_per_pixel();
  return {(in_world.x - pos.x) / k + 0.5f * s.x, (in_world.y - pos.y) / k + 0.5f * s.y};
}

}  // namespace engine
