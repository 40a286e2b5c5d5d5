/*
 * Implements the scene tree's transforms, sibling order and look-ups, and passes changes of
 * activity, parent, components and lifetime on to the world that owns the objects. Only local
 * transforms are stored; world values are worked out on each call by walking the parents, so
 * nothing needs refreshing when a parent moves. The free functions reach the world through the
 * current app or through the object they are given.
 */
#include "engine/game_object.h"

#include <cmath>
#include <numbers>

#include "engine/app.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

vec3 rotate_z(vec3 in_v, float in_degrees) {
  // Leaves unturned points exact, free of rounding, and saves the sine and cosine.
  if (in_degrees == 0.0f) return in_v;
  const float r = in_degrees * DEG_TO_RAD;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {in_v.x * c - in_v.y * s, in_v.x * s + in_v.y * c, in_v.z};
}

// A scale of 0 has no inverse; 0 keeps infinities and NaN out of the transforms.
float divide_or_zero(float in_a, float in_b) { return in_b == 0.0f ? 0.0f : in_a / in_b; }

// A point of the object's local space in its parent's space, and back.
vec3 to_parent(const game_object& in_object, vec3 in_p) {
  // The order is scale, turn, shift. With scale 2, rotation 90 and position (5, 0), the point (1,
  // 0) becomes (2, 0), then (0, 2), then (5, 2).
  const vec3 s = in_object.local_scale();
  const vec3 scaled{in_p.x * s.x, in_p.y * s.y, in_p.z * s.z};
  const vec3 turned = rotate_z(scaled, in_object.local_rotation());
  const vec3 t = in_object.local_position();
  return {t.x + turned.x, t.y + turned.y, t.z + turned.z};
}

// Undoes to_parent in reverse order: (5, 2) is shifted back to (0, 2), turned back to (2, 0) and
// divided to (1, 0).
vec3 from_parent(const game_object& in_object, vec3 in_p) {
  const vec3 t = in_object.local_position();
  const vec3 turned = rotate_z({in_p.x - t.x, in_p.y - t.y, in_p.z - t.z}, -in_object.local_rotation());
  const vec3 s = in_object.local_scale();
  return {divide_or_zero(turned.x, s.x), divide_or_zero(turned.y, s.y), divide_or_zero(turned.z, s.z)};
}

vec3 to_world(const game_object& in_object, vec3 in_p) {
  vec3 p = in_p;
  for (const game_object* o = &in_object; o; o = o->parent()) p = to_parent(*o, p);
  return p;
}

// The recursion climbs to the root first, because the outermost transform was applied last and
// must be undone first.
vec3 from_world(const game_object& in_object, vec3 in_p) {
  const game_object* parent = in_object.parent();
  return from_parent(in_object, parent ? from_world(*parent, in_p) : in_p);
}

detail::world* current_world() {
  app* a = app::current();
  return a ? &a->world() : nullptr;
}

// Cuts the first name off the path: "a/b/c" returns "a" and leaves "b/c". The last name leaves an
// empty rest, and so does "a/", which makes a trailing slash harmless.
std::string_view next_part(std::string_view& io_path) {
  const size_t slash = io_path.find('/');
  std::string_view part = io_path.substr(0, slash);
  io_path = slash == std::string_view::npos ? std::string_view{} : io_path.substr(slash + 1);
  return part;
}

bool findable(const game_object& in_object) {
  return in_object.active_in_hierarchy() && !in_object.is_destroying();
}

// The active descendant at in_path below in_object, or null.
game_object* find_active_below(game_object& in_object, std::string_view in_path) {
  if (in_path.empty()) return &in_object;
  std::string_view rest = in_path;
  const std::string_view part = next_part(rest);
  // A dead end does not stop the search: of two children with the same name, the second is tried
  // when the first lacks the rest of the path.
  for (game_object* c : in_object.children())
    if (findable(*c) && c->name() == part)
      if (game_object* found = find_active_below(*c, rest)) return found;
  return nullptr;
}

}  // namespace

game_object::game_object(detail::world& in_world, std::string_view in_name)
    : world_(&in_world), name_(in_name) {}

game_object::~game_object() = default;

void game_object::set_active(bool in_active) { world_->set_active(*this, in_active); }

game_object* game_object::root() noexcept {
  game_object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int game_object::set_parent(game_object* in_parent, bool in_keep_world) {
  // These must be read before the move, since they are worked out through the parent the object
  // has now.
  const vec3 world_position = position();
  const vec3 world_scale = lossy_scale();
  const float world_rotation = rotation();
  // A refusal comes before any local value is touched, so the object stays as it was.
  if (!world_->set_parent(*this, in_parent)) return 0;
  if (in_keep_world) {
    const vec3 parent_scale = in_parent ? in_parent->lossy_scale() : vec3{1.0f, 1.0f, 1.0f};
    // World scale 6 under a parent of scale 2 gives local scale 3. On an axis where the parent's
    // scale is 0 the world scale cannot be kept and the local one becomes 0.
    local_scale_ = {divide_or_zero(world_scale.x, parent_scale.x), divide_or_zero(world_scale.y, parent_scale.y),
                    divide_or_zero(world_scale.z, parent_scale.z)};
    set_rotation(world_rotation);
    set_position(world_position);
  }
  return 1;
}

game_object* game_object::child(int in_index) const noexcept {
  if (in_index < 0 || in_index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(in_index)];
}

int game_object::sibling_index() const noexcept {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == this) return static_cast<int>(i);
  return -1;
}

int game_object::set_sibling_index(int in_index) {
  const int from = sibling_index();
  if (from < 0) return 0;
  auto& siblings = parent_->children_;
  const int last = static_cast<int>(siblings.size()) - 1;
  // The index is the final place, also when moving towards the end: in a, b, c, d, moving b to 2
  // leaves a, c, d after the erase and gives a, c, b, d. The old last index is then the end of the
  // shortened list, where an insert is still valid.
  const int to = in_index < 0 || in_index > last ? last : in_index;
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, this);
  // The order of siblings is the order of drawing and of hits.
  world_->note_shape_change();
  return 1;
}

// Follows only the first child of each name and never goes back: if that child lacks the next part
// the answer is null, even when a later namesake has it. This differs from find.
game_object* game_object::find_child(std::string_view in_path) const {
  if (in_path.empty()) return nullptr;
  const game_object* at = this;
  std::string_view rest = in_path;
  while (at && !rest.empty()) {
    const std::string_view part = next_part(rest);
    const game_object* next = nullptr;
    for (const game_object* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    at = next;
  }
  return const_cast<game_object*>(at == this ? nullptr : at);
}

// The local position is already in the parent's space, so the object's own scale and rotation play
// no part.
vec3 game_object::position() const noexcept {
  return parent_ ? to_world(*parent_, local_position_) : local_position_;
}

void game_object::set_position(vec3 in_position) noexcept {
  set_place(local_position_, parent_ ? from_world(*parent_, in_position) : in_position);
}

// Multiplies axis by axis and ignores rotation, so it is inexact for a turned child of an unevenly
// scaled parent. Under scale (2, 1), a child turned by 90 degrees reports x as 2 although its x
// axis is stretched by 1.
vec3 game_object::lossy_scale() const noexcept {
  vec3 s = local_scale_;
  for (const game_object* o = parent_; o; o = o->parent_) {
    s.x *= o->local_scale_.x;
    s.y *= o->local_scale_.y;
    s.z *= o->local_scale_.z;
  }
  return s;
}

// The sum is not wrapped: 270 under 180 gives 450.
float game_object::rotation() const noexcept {
  float r = local_rotation_;
  for (const game_object* o = parent_; o; o = o->parent_) r += o->local_rotation_;
  return r;
}

void game_object::set_rotation(float in_degrees) noexcept {
  set_place(local_rotation_, parent_ ? in_degrees - parent_->rotation() : in_degrees);
}

void game_object::attach(std::unique_ptr<component> in_component) {
  world_->attach(*this, std::move(in_component));
}

uint64_t game_object::shape_serial() const noexcept { return world_->shape_serial(); }

void game_object::keep_across_loads() noexcept { root()->kept_ = true; }

// The flag is read from the present root, so an object moved under another root follows that
// root's flag, whatever its own says.
bool game_object::kept_across_loads() const noexcept {
  const game_object* o = this;
  while (o->parent_) o = o->parent_;
  return o->kept_;
}

// --- free functions ----------------------------------------------------------

game_object* create_object(std::string_view in_name, game_object* in_parent) {
  detail::world* w = current_world();
  return w ? w->create(in_name, in_parent) : nullptr;
}

void destroy(game_object* in_object) {
  if (in_object) in_object->world_->destroy(*in_object);
}

void destroy(game_object* in_object, float in_delay) {
  if (!in_object) return;
  // Written as a negation so that NaN, which fails every comparison, also takes the plain path.
  if (!(in_delay > 0.0f)) {
    destroy(in_object);
    return;
  }
  in_object->world_->destroy_at(*in_object, time_since_start() + static_cast<double>(in_delay));
}

void destroy(component* in_component) {
  if (in_component && in_component->owner()) in_component->owner()->world_->destroy(*in_component);
}

game_object* find(std::string_view in_name_or_path) {
  detail::world* w = current_world();
  if (!w || in_name_or_path.empty()) return nullptr;
  std::string_view path = in_name_or_path;
  if (path.front() == '/') path.remove_prefix(1);
  // A bare name matches at any depth, and since the leading slash is gone by now, "/hud" finds the
  // same object as "hud".
  if (path.find('/') == std::string_view::npos) {
    for (const auto& o : w->objects())
      if (findable(*o) && o->name() == path) return o.get();
    return nullptr;
  }
  std::string_view rest = path;
  const std::string_view first = next_part(rest);
  // Roots sharing the first name are tried in turn until one holds the rest of the path.
  for (const auto& o : w->objects())
    if (!o->parent() && findable(*o) && o->name() == first)
      if (game_object* found = find_active_below(*o, rest)) return found;
  return nullptr;
}

game_object* find_with_tag(std::string_view in_tag) {
  detail::world* w = current_world();
  // Untagged objects have an empty tag, so without this test an empty in_tag would match the first
  // of them.
  if (!w || in_tag.empty()) return nullptr;
  for (const auto& o : w->objects())
    if (findable(*o) && o->tag() == in_tag) return o.get();
  return nullptr;
}

std::vector<game_object*> find_all_with_tag(std::string_view in_tag) {
  std::vector<game_object*> found;
  if (in_tag.empty()) return found;
  if (detail::world* w = current_world())
    for (const auto& o : w->objects())
      if (findable(*o) && o->tag() == in_tag) found.push_back(o.get());
  return found;
}

}  // namespace engine
