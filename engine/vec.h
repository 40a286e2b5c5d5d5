#pragma once
// Small value types of the 2D transform: x and y on the screen plane, z for
// draw depth.

namespace engine {

// A point or size on the screen plane (UI positions, pointer positions).
struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const vec2&, const vec2&) = default;
};

struct vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const vec3&, const vec3&) = default;
};

}  // namespace engine
