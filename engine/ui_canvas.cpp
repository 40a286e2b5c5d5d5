#include "engine/ui_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/world.h"

namespace engine {
namespace {

// The position of a root among the roots, in creation order.
int root_index(const game_object* in_root) {
  app* a = app::current();
  if (!a) return 0;
  int index = 0;
  for (const auto& o : a->world().objects()) {
    if (o.get() == in_root) return index;
    if (!o->parent()) ++index;
  }
  return index;
}

int sibling_index(const game_object* in_object) {
  const auto& siblings = in_object->parent()->children();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), in_object) - siblings.begin());
}

// Sibling indices from the root down; the root's own entry is in_root_index.
std::vector<int> hierarchy_path(const game_object* in_object, int in_root_index) {
  std::vector<int> path;
  for (const game_object* o = in_object; o->parent(); o = o->parent()) path.push_back(sibling_index(o));
  path.push_back(in_root_index);
  std::reverse(path.begin(), path.end());
  return path;
}

// The nearest canvas on the object or its parents, active or not.
const canvas* canvas_above(const game_object* in_object) {
  return in_object ? in_object->get_component_in_parent<canvas>(true) : nullptr;
}

}  // namespace

// --- canvas ------------------------------------------------------------------

namespace {

// Compared by their bits: a fit reads bits, and 0 and -0 are two inputs to it.
template <class T>
bool same_bits(const T& in_a, const T& in_b) noexcept {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 4, "four-byte fields only, so no padding");
  return std::memcmp(&in_a, &in_b, sizeof(T)) == 0;
}

// An object's own placement: what its children's world placement is made from.
struct placement {
  vec3 position;
  vec3 scale;
  float rotation;
};

placement placement_of(const game_object& in_object) {
  return {in_object.local_position(), in_object.local_scale(), in_object.local_rotation()};
}

// The placements of the object's parents, nearest first.
void read_parents(const game_object& in_object, std::vector<placement>& out) {
  out.clear();
  for (const game_object* o = in_object.parent(); o; o = o->parent()) out.push_back(placement_of(*o));
}

bool same_parents(const game_object& in_object, const std::vector<placement>& in_parents) {
  size_t i = 0;
  for (const game_object* o = in_object.parent(); o; o = o->parent(), ++i)
    if (i == in_parents.size() || !same_bits(placement_of(*o), in_parents[i])) return false;
  return i == in_parents.size();
}

// Everything of its own a root canvas's fit reads and leaves: its scaler's
// settings, its camera's size and place, its placement and rectangle.
struct fit_inputs {
  vec2 screen;
  int32_t scaled;
  int32_t scaler_mode;
  float scaler_factor;
  vec2 reference;
  float match;
  int32_t by_camera;
  float camera_size;
  vec3 camera_at;
  placement own;
  vec2 anchor_min, anchor_max, pivot, size_delta;
};

}  // namespace

// What the last fit in update read and left. The scaler and rectangle found
// hold while the tree's shape stays (kept as refs, as everything held across
// frames); the parents' placements are what the canvas's world position is
// made from.
struct canvas::fit_record {
  uint64_t shape = 0;  // 0: not read yet
  bool root = false;
  ref<canvas_scaler> scaler;
  ref<rect_transform> rect;
  bool kept = false;  // the inputs below are a fit's fixed point
  fit_inputs inputs{};
  std::vector<placement> parents;

  fit_inputs read(const canvas& in_canvas, vec2 in_screen, const camera* in_camera) const {
    fit_inputs in{};
    in.screen = in_screen;
    if (const canvas_scaler* s = scaler.get()) {
      in.scaled = 1;
      in.scaler_mode = static_cast<int32_t>(s->mode());
      in.scaler_factor = s->scale_factor();
      in.reference = s->reference_resolution();
      in.match = s->match_width_or_height();
    }
    if (in_camera) {
      in.by_camera = 1;
      in.camera_size = in_camera->orthographic_size();
      in.camera_at = in_camera->owner()->position();
    }
    in.own = placement_of(*in_canvas.owner());
    if (const rect_transform* r = rect.get()) {
      in.anchor_min = r->anchor_min();
      in.anchor_max = r->anchor_max();
      in.pivot = r->pivot();
      in.size_delta = r->size_delta();
    }
    return in;
  }
};

canvas::canvas() = default;
canvas::~canvas() = default;

void canvas::awake() {
  owner()->get_or_add_component<rect_transform>();
  fit_to_screen();
}

void canvas::update() {
  if (!last_fit_) last_fit_ = std::make_unique<fit_record>();
  fit_record& last = *last_fit_;
  const uint64_t shape = owner()->shape_serial();
  if (shape != last.shape) {
    last.shape = shape;
    last.root = is_root();
    last.kept = false;
    if (last.root) {
      last.scaler = get_component<canvas_scaler>();
      last.rect = owner()->get_or_add_component<rect_transform>();
      // Adding the rectangle changes the shape; it is read again next frame.
      last.shape = owner()->shape_serial();
    }
  }
  if (!last.root) return;
  const vec2 screen = screen_size();
  const camera* cam = mode_ == render_mode::camera ? camera_.get() : nullptr;
  const fit_inputs before = last.read(*this, screen, cam);
  if (last.kept && same_bits(before, last.inputs) && same_parents(*owner(), last.parents)) return;
  fit_root(screen);
  last.inputs = last.read(*this, screen, cam);
  // A fit that leaves what it read gives the same again; one that moves its
  // own inputs (its z under a parent that shifts z, say) runs again.
  last.kept = same_bits(last.inputs, before);
  read_parents(*owner(), last.parents);
}

bool canvas::is_root() const { return canvas_above(owner()->parent()) == nullptr; }

const canvas* canvas::root_canvas() const {
  const canvas* c = this;
  while (const canvas* up = canvas_above(c->owner()->parent())) c = up;
  return c;
}

int canvas::effective_sorting_rank() const {
  const canvas* c = is_root() || override_sorting_ ? this : root_canvas();
  return sorting_layer_rank(c->sorting_layer_name_);
}

int canvas::effective_sorting_order() const {
  return is_root() || override_sorting_ ? sorting_order_ : root_canvas()->sorting_order_;
}

namespace {

// The factor of a root's own scaler (1 without one).
float own_scale_factor(const canvas& in_root, vec2 in_screen) {
  const canvas_scaler* s = in_root.get_component<canvas_scaler>();
  return s ? s->effective_scale_factor(in_screen) : 1.0f;
}

}  // namespace

float canvas::scale_factor() const { return own_scale_factor(*root_canvas(), screen_size()); }

camera* canvas::effective_camera() const {
  const canvas* root = root_canvas();
  return root->mode_ == render_mode::camera ? root->camera_.get() : nullptr;
}

vec2 canvas::screen_to_world(vec2 in_screen) const {
  const camera* cam = effective_camera();
  return cam ? cam->screen_to_world(in_screen) : in_screen;
}

vec2 canvas::world_to_screen(vec2 in_world) const {
  const camera* cam = effective_camera();
  return cam ? cam->world_to_screen(in_world) : in_world;
}

void canvas::fit_to_screen() {
  if (is_root()) fit_root(screen_size());
}

void canvas::fit_root(vec2 in_screen) {
  // As a root it is its own root, so its scaler and camera are read without
  // walking its parents again.
  rect_transform* rt = owner()->get_or_add_component<rect_transform>();
  const float factor = own_scale_factor(*this, in_screen);
  rt->set_anchor_min({0.5f, 0.5f});
  rt->set_anchor_max({0.5f, 0.5f});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_size_delta({in_screen.x / factor, in_screen.y / factor});
  const float z = owner()->local_position().z;
  if (const camera* cam = mode_ == render_mode::camera ? camera_.get() : nullptr) {
    const float k = factor * cam->world_per_pixel();
    const vec3 at = cam->owner()->position();
    owner()->set_local_scale({k, k, 1.0f});
    owner()->set_position({at.x, at.y, z});
  } else {
    owner()->set_local_scale({factor, factor, 1.0f});
    owner()->set_position({0.5f * in_screen.x, 0.5f * in_screen.y, z});
  }
  owner()->set_local_rotation(0.0f);
}

// --- canvas_scaler -----------------------------------------------------------

namespace {

// The screen-fitting factor of a reference resolution (both sides above 0)
// and a match. Every root canvas asks for it each frame with the same
// screen: the last answer is kept with everything it was made from.
float fitted_factor(vec2 in_screen, vec2 in_reference, float in_match) {
  struct last_fit {
    vec2 screen, reference;
    float match = 0.0f, factor = 0.0f;
    bool made = false;
  };
  static last_fit last;
  if (last.made && last.screen.x == in_screen.x && last.screen.y == in_screen.y &&
      last.reference.x == in_reference.x && last.reference.y == in_reference.y && last.match == in_match)
    return last.factor;
  const float log_w = std::log2(in_screen.x / in_reference.x);
  const float log_h = std::log2(in_screen.y / in_reference.y);
  const float m = std::fmin(1.0f, std::fmax(0.0f, in_match));
  last = {in_screen, in_reference, in_match, std::exp2(log_w + (log_h - log_w) * m), true};
  return last.factor;
}

}  // namespace

float canvas_scaler::effective_scale_factor() const { return effective_scale_factor(screen_size()); }

float canvas_scaler::effective_scale_factor(vec2 in_screen) const {
  float f = scale_factor_;
  if (mode_ == scale_mode::scale_with_screen_size) {
    if (reference_resolution_.x <= 0.0f || reference_resolution_.y <= 0.0f) return 1.0f;
    f = fitted_factor(in_screen, reference_resolution_, match_);
  }
  return std::isfinite(f) && f > 0.0f ? f : 1.0f;
}

// --- canvas_group ------------------------------------------------------------

namespace {

// Calls in_visit for each counting group from the object up, until it says
// stop or a group ignores its parents.
template <class Visit>
void walk_groups(const game_object* in_object, Visit&& in_visit) {
  for (const game_object* o = in_object; o; o = o->parent()) {
    // The kept first look-up answers for the many objects without a group, without listing them.
    if (!o->get_component<canvas_group>()) continue;
    bool last = false;
    for (const canvas_group* g : o->get_components<canvas_group>()) {
      if (!g->is_active_and_enabled()) continue;
      if (!in_visit(*g)) return;
      last = last || g->ignore_parent_groups();
    }
    if (last) return;
  }
}

}  // namespace

float canvas_group::alpha_at(const game_object* in_object) {
  float a = 1.0f;
  walk_groups(in_object, [&a](const canvas_group& g) {
    a *= g.alpha_;
    return true;
  });
  return a;
}

bool canvas_group::interactable_at(const game_object* in_object) {
  bool ok = true;
  walk_groups(in_object, [&ok](const canvas_group& g) { return ok = g.interactable_; });
  return ok;
}

bool canvas_group::blocks_raycasts_at(const game_object* in_object) {
  bool ok = true;
  walk_groups(in_object, [&ok](const canvas_group& g) { return ok = g.blocks_raycasts_; });
  return ok;
}

// --- raycasting --------------------------------------------------------------

void sort_front_to_back(std::vector<raycast_result>& io_hits) {
  std::stable_sort(io_hits.begin(), io_hits.end(), [](const raycast_result& a, const raycast_result& b) {
    if (a.sorting_rank != b.sorting_rank) return a.sorting_rank > b.sorting_rank;
    if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
    return a.depth > b.depth;
  });
}

int graphic_raycaster::raycast(vec2 in_screen, std::vector<raycast_result>& out_hits) const {
  canvas* own = get_component<canvas>();
  if (!own || !is_active_and_enabled() || !own->is_active_and_enabled()) return 0;
  own->root_canvas()->fit_to_screen();
  const vec2 world = own->screen_to_world(in_screen);
  const int root = root_index(owner()->root());
  const uint64_t serial = owner()->shape_serial();
  if (serial != graphics_serial_ || graphics_canvas_ != own) {
    graphics_.clear();
    for (graphic* g : owner()->get_components_in_children<graphic>(true))
      if (g->get_canvas() == own) graphics_.push_back(g);
    graphics_serial_ = serial;
    graphics_canvas_ = own;
  }
  std::vector<raycast_result> hits;
  for (graphic* g : graphics_) {
    if (!g->is_raycastable()) continue;
    if (!g->get_component<rect_transform>()->contains_world_point(world)) continue;
    if (!rect_mask::contains_at(g->owner(), world)) continue;
    hits.push_back({g->owner(), g, in_screen, world, own->effective_sorting_rank(), own->effective_sorting_order(),
                    hierarchy_path(g->owner(), root)});
  }
  sort_front_to_back(hits);
  out_hits.insert(out_hits.end(), hits.begin(), hits.end());
  return static_cast<int>(hits.size());
}

}  // namespace engine
