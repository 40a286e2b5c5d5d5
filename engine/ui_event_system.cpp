#include "engine/ui_event_system.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {
namespace {

// The nearest live handler on the object or its parents.
pointer_click_handler* handler_of(game_object* in_object) {
  for (game_object* o = in_object; o; o = o->parent())
    for (pointer_click_handler* h : o->get_components<pointer_click_handler>())
      if (h->is_active_and_enabled()) return h;
  return nullptr;
}

}  // namespace

event_system* event_system::current() {
  app* a = app::current();
  if (!a) return nullptr;
  for (const auto& o : a->world().objects()) {
    if (!o->active_in_hierarchy() || o->is_destroying()) continue;
    for (event_system* e : o->get_components<event_system>())
      if (e->is_active_and_enabled()) return e;
  }
  return nullptr;
}

void event_system::raycast_all(const pointer_event_data& in_data, std::vector<raycast_result>& out_hits) const {
  out_hits.clear();
  app* a = app::current();
  if (!a) return;
  // Collect first: a raycast may not change the tree, but keep the walk simple.
  std::vector<const graphic_raycaster*> casters;
  for (const auto& o : a->world().objects()) {
    if (!o->active_in_hierarchy() || o->is_destroying()) continue;
    for (const graphic_raycaster* r : o->get_components<graphic_raycaster>()) casters.push_back(r);
  }
  for (const graphic_raycaster* r : casters) r->raycast(in_data.position, out_hits);
  sort_front_to_back(out_hits);
}

game_object* event_system::first_hit() {
  raycast_all(pointer_, hits_);
  for (const raycast_result& h : hits_)
    if (game_object* o = h.object.get()) return o;
  return nullptr;
}

void event_system::press() {
  pointer_.press_position = pointer_.position;
  game_object* hit = first_hit();
  pointer_.current_raycast_object = hit;
  pointer_.press_raycast_object = hit;
  pointer_.pointer_press = handler_of(hit);
}

void event_system::release() {
  game_object* hit = first_hit();
  pointer_.current_raycast_object = hit;
  pointer_click_handler* pressed = pointer_.pointer_press.get();
  pointer_.pointer_press.reset();
  if (pressed && pressed == handler_of(hit) && pressed->is_active_and_enabled()) pressed->on_pointer_click(pointer_);
  pointer_.press_raycast_object.reset();
}

void event_system::update() {
  pointer_.position = input::pointer_position();
  if (input::key_down(pointer_.button)) press();
  if (input::key_up(pointer_.button)) release();
}

}  // namespace engine
