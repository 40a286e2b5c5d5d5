#pragma once
// An RGBA colour with channels from 0 to 1; opaque white by default, what a
// fresh graphic or renderer shows.

namespace engine {

struct color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const color&, const color&) = default;
};

}  // namespace engine
