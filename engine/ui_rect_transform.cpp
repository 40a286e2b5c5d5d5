/*
 * Works out a UI rectangle from its anchors, pivot, size delta and parent, and maps points between
 * its own space, the world and the screen. Sizes resolve by recursion up the tree: rect() asks
 * size(), which asks the parent's rect(), and each level caches its answer against two serials.
 * Position is not stored here; the anchored position is converted to and from the owner's local
 * position.
 */
#include "engine/ui_rect_transform.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"

namespace engine {
namespace {

// With x right and y up, positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
vec2 rotate(vec2 in_p, float in_degrees) {
  if (in_degrees == 0.0f) return in_p;
  const float r = in_degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {in_p.x * c - in_p.y * s, in_p.x * s + in_p.y * c};
}

// A zero scale has no inverse; answering 0 keeps infinity and NaN out of the local point.
float divide_or_zero(float in_a, float in_b) { return in_b == 0.0f ? 0.0f : in_a / in_b; }

}  // namespace

ui_rect rect_transform::parent_rect() const {
  const game_object* parent = owner()->parent();
  const rect_transform* p = parent ? parent->get_component<rect_transform>() : nullptr;
  return p ? p->rect() : ui_rect{};
}

vec2 rect_transform::size() const {
  const ui_rect parent = parent_rect();
  // A parent 200 wide with anchors at 0.25 and 0.75 spans 100, and a delta of -20 leaves 80. Equal
  // anchors span nothing, so the delta alone is the size.
  return {parent.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
          parent.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
}

void rect_transform::set_size(vec2 in_size) {
  const ui_rect parent = parent_rect();
  set_place(size_delta_, vec2{in_size.x - parent.width * (anchor_max_.x - anchor_min_.x),
                             in_size.y - parent.height * (anchor_max_.y - anchor_min_.y)});
}

ui_rect rect_transform::rect() const {
  const uint64_t places = place_serial();
  const uint64_t shape = owner()->shape_serial();
  // Either serial moving makes the cached rectangle stale, because a parent's change alters this
  // size without touching this object.
  if (places != rect_places_ || shape != rect_shape_) {
    const vec2 s = size();
    // The pivot is the origin, so 100 x 40 with pivot 0.5 starts at (-50, -20).
    rect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    rect_places_ = places;
    rect_shape_ = shape;
  }
  return rect_;
}

vec2 rect_transform::anchor_reference() const {
  const ui_rect parent = parent_rect();
  // The pivot picks a point within the anchor span: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of
  // the parent's width.
  const float ax = anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x;
  const float ay = anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y;
  return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

vec2 rect_transform::anchored_position() const {
  const vec3 local = owner()->local_position();
  const vec2 ref = anchor_reference();
  return {local.x - ref.x, local.y - ref.y};
}

void rect_transform::set_anchored_position(vec2 in_position) {
  const vec2 ref = anchor_reference();
  const vec3 local = owner()->local_position();
  owner()->set_local_position({ref.x + in_position.x, ref.y + in_position.y, local.z});
}

vec2 rect_transform::local_to_world(vec2 in_local) const {
  const vec3 scale = owner()->lossy_scale();
  const vec2 turned = rotate({in_local.x * scale.x, in_local.y * scale.y}, owner()->rotation());
  const vec3 pos = owner()->position();
  return {pos.x + turned.x, pos.y + turned.y};
}

vec2 rect_transform::world_to_local(vec2 in_world) const {
  const vec3 pos = owner()->position();
  // Undoes local_to_world in reverse order: position, then rotation, then scale. Dividing by an
  // uneven scale before turning back would skew the point.
  const vec2 turned = rotate({in_world.x - pos.x, in_world.y - pos.y}, -owner()->rotation());
  const vec3 scale = owner()->lossy_scale();
  return {divide_or_zero(turned.x, scale.x), divide_or_zero(turned.y, scale.y)};
}

std::array<vec3, 4> rect_transform::world_corners() const {
  const ui_rect r = rect();
  const vec2 local[4] = {{r.x, r.y}, {r.x, r.y_max()}, {r.x_max(), r.y_max()}, {r.x_max(), r.y}};
  // local_to_world's steps, with the walks up the tree made once for the four
  // corners: a frame asks every graphic's corners.
  const vec3 scale = owner()->lossy_scale();
  const float turn = owner()->rotation();
  const vec3 pos = owner()->position();
  std::array<vec3, 4> out;
  for (size_t i = 0; i < 4; ++i) {
    const vec2 turned = rotate({local[i].x * scale.x, local[i].y * scale.y}, turn);
    out[i] = {pos.x + turned.x, pos.y + turned.y, pos.z};
  }
  return out;
}

bool rect_transform::contains_world_point(vec2 in_world) const {
  const vec2 p = world_to_local(in_world);
  const ui_rect r = rect();
  // A negative size puts x_max below x (width -20 with pivot 0.5 runs from 10 to -10), so the ends
  // are sorted before the test.
  const float x0 = std::fmin(r.x, r.x_max()), x1 = std::fmax(r.x, r.x_max());
  const float y0 = std::fmin(r.y, r.y_max()), y1 = std::fmax(r.y, r.y_max());
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

int rect_transform::screen_to_local(vec2 in_screen, vec2& out_local) const {
  const canvas* c = get_component_in_parent<canvas>(true);
  if (!c) return 0;
  out_local = world_to_local(c->screen_to_world(in_screen));
  return 1;
}

int rect_transform::screen_position(vec2& out_screen) const {
  const canvas* c = get_component_in_parent<canvas>(true);
  if (!c) return 0;
  const vec3 pos = owner()->position();
  out_screen = c->world_to_screen({pos.x, pos.y});
  return 1;
}

}  // namespace engine
