#include "engine/ui_canvas.h"

#include <algorithm>
#include <cmath>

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

void canvas::awake() {
  owner()->get_or_add_component<rect_transform>();
  fit_to_screen();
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
float own_scale_factor(const canvas& in_root) {
  const canvas_scaler* s = in_root.get_component<canvas_scaler>();
  return s ? s->effective_scale_factor() : 1.0f;
}

}  // namespace

float canvas::scale_factor() const { return own_scale_factor(*root_canvas()); }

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
  if (!is_root()) return;
  // Every root canvas fits itself each frame: as a root it is its own root,
  // so its scaler and camera are read without walking its parents again.
  rect_transform* rt = owner()->get_or_add_component<rect_transform>();
  const vec2 screen = screen_size();
  const float factor = own_scale_factor(*this);
  rt->set_anchor_min({0.5f, 0.5f});
  rt->set_anchor_max({0.5f, 0.5f});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_size_delta({screen.x / factor, screen.y / factor});
  const float z = owner()->local_position().z;
  if (const camera* cam = mode_ == render_mode::camera ? camera_.get() : nullptr) {
    const float k = factor * cam->world_per_pixel();
    const vec3 at = cam->owner()->position();
    owner()->set_local_scale({k, k, 1.0f});
    owner()->set_position({at.x, at.y, z});
  } else {
    owner()->set_local_scale({factor, factor, 1.0f});
    owner()->set_position({0.5f * screen.x, 0.5f * screen.y, z});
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

float canvas_scaler::effective_scale_factor() const {
  float f = scale_factor_;
  if (mode_ == scale_mode::scale_with_screen_size) {
    if (reference_resolution_.x <= 0.0f || reference_resolution_.y <= 0.0f) return 1.0f;
    f = fitted_factor(screen_size(), reference_resolution_, match_);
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
  std::vector<raycast_result> hits;
  for (graphic* g : owner()->get_components_in_children<graphic>()) {
    if (g->get_canvas() != own || !g->is_raycastable()) continue;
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
