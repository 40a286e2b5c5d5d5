#include "engine/window/draw_list.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_canvas.h"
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

void visit(const game_object& in_object, std::vector<ui_entry>& io_ui, std::vector<world_entry>& io_world) {
  if (!in_object.active_in_hierarchy() || in_object.is_destroying()) return;
  for (const graphic* g : in_object.get_components<graphic>()) {
    if (!g->is_active_and_enabled()) continue;
    const canvas* c = g->get_canvas();
    if (c) io_ui.push_back({g, c->effective_sorting_rank(), c->effective_sorting_order()});
  }
  const auto* body = in_object.get_component<renderer>();
  const auto* skeleton = in_object.get_component<skeleton_animation>();
  if (body && !body->is_active_and_enabled()) body = nullptr;
  if (skeleton && !skeleton->is_active_and_enabled()) skeleton = nullptr;
  if (body || skeleton) {
    const auto* mesh = dynamic_cast<const mesh_renderer*>(body);
    io_world.push_back({{&in_object, body, skeleton}, mesh ? mesh->sorting_order() : 0, in_object.position().z});
  }
  for (const game_object* child : in_object.children()) visit(*child, io_ui, io_world);
}

}  // namespace

draw_list collect_draw_list(app& in_app) {
  std::vector<ui_entry> ui;
  std::vector<world_entry> world;
  for (const auto& o : in_app.world().objects())
    if (!o->parent()) visit(*o, ui, world);
  std::stable_sort(ui.begin(), ui.end(), [](const ui_entry& a, const ui_entry& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });
  std::stable_sort(world.begin(), world.end(), [](const world_entry& a, const world_entry& b) {
    return a.order != b.order ? a.order < b.order : a.z > b.z;
  });
  draw_list out;
  for (const ui_entry& e : ui) out.ui.push_back(e.item);
  for (const world_entry& e : world) out.world.push_back(e.item);
  return out;
}

}  // namespace engine::window
