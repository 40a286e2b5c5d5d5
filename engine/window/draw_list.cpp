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

void visit(const game_object& in_object, lists& io) {
  if (!in_object.active_in_hierarchy() || in_object.is_destroying()) return;
  // The kept first look-up skips listing the components of objects without a graphic.
  const auto graphics = in_object.get_component<graphic>() ? in_object.get_components<graphic>() : std::vector<graphic*>();
  for (const graphic* g : graphics) {
    if (!g->is_active_and_enabled()) continue;
    if (const canvas* c = g->get_canvas())
      io.ui.push_back({g, c->effective_sorting_rank(), c->effective_sorting_order()});
    else if (in_object.get_component<rect_transform>())
      io.world_ui.push_back({g, in_object.position().z});
  }
  const auto* body = in_object.get_component<renderer>();
  const auto* skeleton = in_object.get_component<skeleton_animation>();
  if (body && !body->is_active_and_enabled()) body = nullptr;
  if (skeleton && !skeleton->is_active_and_enabled()) skeleton = nullptr;
  if (body || skeleton) {
    io.world.push_back({{&in_object, body, skeleton}, body ? body->sorting_order() : 0, in_object.position().z});
  }
  for (const game_object* child : in_object.children()) visit(*child, io);
}

}  // namespace

draw_list collect_draw_list(app& in_app) {
  lists found;
  for (const auto& o : in_app.world().objects())
    if (!o->parent()) visit(*o, found);
  std::stable_sort(found.ui.begin(), found.ui.end(), [](const ui_entry& a, const ui_entry& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });
  std::stable_sort(found.world.begin(), found.world.end(), [](const world_entry& a, const world_entry& b) {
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
