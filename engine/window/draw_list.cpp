/*
 * Builds the frame's drawing order in two stages. gather walks the object tree and runs again only
 * when the world or its shape serial changes; visit runs over the kept entries on each collect and
 * reads the current activity, enabled state, canvas, order and depth. Three lists are sorted
 * apart, each by its own keys, and then stripped to the plain pointers of a draw_list.
 */
#include "engine/window/draw_list.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace engine::window {

namespace {

struct ui_entry {
  const graphic* item;
  int rank;
  int order;
};

struct world_entry {
  draw_list::world_item item;
  int order;
  float z;
};

struct world_graphic_entry {
  const graphic* item;
  float z;
};

struct lists {
  std::vector<ui_entry> ui;
  std::vector<world_entry> world;
  std::vector<world_graphic_entry> world_ui;
};

// The object is pushed before its children, giving depth-first hierarchy order, which the later
// stable sorts rely on for ties. An object with nothing to draw adds no entry, yet its children
// are still walked.
void gather(const game_object& in_object, std::vector<draw_candidates::entry>& out) {
  draw_candidates::entry e;
  e.object = &in_object;
  // The kept first look-up skips listing the components of objects without a graphic.
  if (in_object.get_component<graphic>())
    for (const graphic* g : in_object.get_components<graphic>()) e.graphics.push_back(g);
  e.has_rect = in_object.get_component<rect_transform>() != nullptr;
  e.body = in_object.get_component<renderer>();
  e.skeleton = in_object.get_component<skeleton_animation>();
  if (!e.graphics.empty() || e.body || e.skeleton) out.push_back(std::move(e));
  for (const game_object* child : in_object.children()) gather(*child, out);
}

void visit(const draw_candidates::entry& in_entry, lists& io) {
  const game_object& object = *in_entry.object;
  // Entries are kept for inactive objects too, so activity has to be tested here on each call.
  if (!object.active_in_hierarchy() || object.is_destroying()) return;
  for (const graphic* g : in_entry.graphics) {
    if (!g->is_active_and_enabled()) continue;
    // A canvas decides first: with one, the graphic is UI even if it has a rect. With neither
    // canvas nor rect it is dropped.
    if (const canvas* c = g->get_canvas())
      io.ui.push_back({g, c->effective_sorting_rank(), c->effective_sorting_order()});
    else if (in_entry.has_rect)
      io.world_ui.push_back({g, object.position().z});
  }
  const renderer* body = in_entry.body && in_entry.body->is_active_and_enabled() ? in_entry.body : nullptr;
  const skeleton_animation* skeleton =
      in_entry.skeleton && in_entry.skeleton->is_active_and_enabled() ? in_entry.skeleton : nullptr;
  // A skeleton without an enabled renderer sorts as order 0: after a body of order -1, before one
  // of order 1.
  if (body || skeleton) io.world.push_back({{&object, body, skeleton}, body ? body->sorting_order() : 0, object.position().z});
}

}  // namespace

const std::vector<draw_candidates::entry>& draw_candidates::of(app& in_app) {
  const detail::world& w = in_app.world();
  // The returned reference is to entries_ itself, which a later call may clear and refill.
  if (world_ == &w && serial_ == w.shape_serial()) return entries_;
  entries_.clear();
  // Only parentless objects start a walk; gather reaches the rest, so none is listed twice.
  for (const auto& o : w.objects())
    if (!o->parent()) gather(*o, entries_);
  world_ = &w;
  serial_ = w.shape_serial();
  return entries_;
}

draw_list collect_draw_list(app& in_app, draw_candidates& io_candidates) {
  lists found;
  for (const draw_candidates::entry& e : io_candidates.of(in_app)) visit(e, found);
  // Stable, so graphics of equal rank and order stay in hierarchy order. Rank outweighs order:
  // rank 0, order 9 comes before rank 1, order 0.
  std::stable_sort(found.ui.begin(), found.ui.end(), [](const ui_entry& a, const ui_entry& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });
  std::stable_sort(found.world.begin(), found.world.end(), [](const world_entry& a, const world_entry& b) {
    // Larger z goes first within an order: (order 0, z 5), (order 0, z 2), (order 1, z 9).
    return a.order != b.order ? a.order < b.order : a.z > b.z;
  });
  std::stable_sort(found.world_ui.begin(), found.world_ui.end(),
                   [](const world_graphic_entry& a, const world_graphic_entry& b) { return a.z > b.z; });
  draw_list out;
  for (const ui_entry& e : found.ui) out.ui.push_back(e.item);
  for (const world_entry& e : found.world) out.world.push_back(e.item);
  for (const world_graphic_entry& e : found.world_ui) out.world_ui.push_back(e.item);
  return out;
}

}  // namespace engine::window
