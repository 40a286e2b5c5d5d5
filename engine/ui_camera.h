#pragma once
// engine::camera: an orthographic camera looking down -z at the plane, with
// its view centred on its object's world position. The view is
// 2 x orthographic_size world units high and as wide as the screen's aspect
// makes it. Rotation of the camera object is not taken into account.
// The main camera is the first active one on an object tagged "MainCamera".
#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

class camera : public component {
 public:
  static constexpr const char* MAIN_TAG = "MainCamera";

  // The main camera, null when none is active.
  static camera* main();

  float orthographic_size() const noexcept { return orthographic_size_; }
  // Refused (0) for a size that is not above 0 or not finite; 1 when set.
  int set_orthographic_size(float in_size) noexcept;
  // Screen width / height.
  float aspect() const;

  // A screen point (pixels, origin bottom left) on the camera's plane, and back.
  vec2 screen_to_world(vec2 in_screen) const;
  vec2 world_to_screen(vec2 in_world) const;
  // World units per screen pixel.
  float world_per_pixel() const;

 private:
  float orthographic_size_ = 5.0f;
};

}  // namespace engine
