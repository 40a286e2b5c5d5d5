/*
 * Works out a collider's world box from its owner's position and scale, and finds the box under a
 * screen point by a linear walk over the world's objects. Rotation is not read, so boxes stay
 * axis-aligned.
 */
#include "engine/physics.h"

#include <cmath>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "engine/world.h"

namespace engine {

bounds box_collider::bounds() const {
  const vec3 pos = owner()->position();
  const vec3 scale = owner()->lossy_scale();
  const vec3 c{pos.x + center_.x * scale.x, pos.y + center_.y * scale.y, pos.z + center_.z * scale.z};
  // A mirrored scale would give a negative size and swap min and max; size 4 at scale -2 becomes
  // 8.
  return {c, {std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)}};
}

int physics_raycast(const camera* in_camera, vec2 in_screen, raycast_hit& out_hit) {
  out_hit = {};
  app* a = app::current();
  if (!in_camera || !a) return 0;
  const vec2 at = in_camera->screen_to_world(in_screen);
  bool found = false;
  for (const auto& object : a->world().objects()) {
    if (!object->active_in_hierarchy() || object->is_destroying()) continue;
    for (box_collider* c : object->get_components<box_collider>()) {
      if (!c->is_active_and_enabled()) continue;
      const bounds b = c->bounds();
      const vec3 lo = b.min();
      const vec3 hi = b.max();
      if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
      // The found test matters because point.z starts at 0, which would hide a first box whose top
      // is below that. Using <= keeps the earlier box on a tie.
      if (found && hi.z <= out_hit.point.z) continue;
      out_hit.collider = c;
      out_hit.point = {at.x, at.y, hi.z};
      found = true;
    }
  }
  return found ? 1 : 0;
}

}  // namespace engine
