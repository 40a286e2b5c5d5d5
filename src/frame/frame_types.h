#pragma once
// Small value types the frame's events and helpers carry: a 2D vector and an
// RGBA colour with channels from 0 to 1.

namespace ns_frame {

struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const vec2&, const vec2&) = default;
};

struct color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  friend bool operator==(const color&, const color&) = default;
};

}  // namespace ns_frame
