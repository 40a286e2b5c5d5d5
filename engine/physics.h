#pragma once
// The 3D collider bounds and the ray test the battle camera's drag uses to
// tell whether a press landed on the battlefield.
//
// A box_collider is an axis-aligned box around its object's world position
// (plus its centre offset), its size scaled by the object's lossy scale.
// The ray test casts from an orthographic camera straight down its view
// (along -z) through a screen point, so a box is hit when the point's world
// x and y lie inside its x and y span, edges included. Of several boxes hit,
// the nearest to the camera (the highest top face in z) wins; ties go to the
// one created first. Only enabled colliders active in the hierarchy count.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace engine {

class camera;

// World-space box by centre and full size.
struct bounds {
  vec3 center{};
  vec3 size{};
  vec3 min() const noexcept { return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.z - size.z * 0.5f}; }
  vec3 max() const noexcept { return {center.x + size.x * 0.5f, center.y + size.y * 0.5f, center.z + size.z * 0.5f}; }
};

class box_collider : public component {
 public:
  vec3 center() const noexcept { return center_; }
  void set_center(vec3 in_center) noexcept { center_ = in_center; }
  vec3 size() const noexcept { return size_; }
  void set_size(vec3 in_size) noexcept { size_ = in_size; }
  // The box in world units (sizes as absolute values).
  engine::bounds bounds() const;

 private:
  vec3 center_{};
  vec3 size_{1.0f, 1.0f, 1.0f};
};

struct raycast_hit {
  ref<box_collider> collider;
  vec3 point{};  // where the ray enters the box (its top face)
};

// Casts from in_camera through the screen point (pixels, origin bottom left).
// 1 and out_hit filled when a collider is hit; 0 for a null camera or no hit
// (out_hit then empty).
int physics_raycast(const camera* in_camera, vec2 in_screen, raycast_hit& out_hit);

}  // namespace engine
