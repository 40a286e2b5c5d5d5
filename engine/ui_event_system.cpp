/*
 * Turns the frame's input state into clicks and drags on scene objects. For each of two button
 * records, update stores the new position, then runs press, move and release as the button state
 * asks. A press raycasts and remembers the handlers found from the hit object upwards; a drag
 * keeps that handler wherever the pointer goes, while a click needs a second raycast at the
 * release to find the same one.
 */
#include "engine/ui_event_system.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {
namespace {

// The nearest live handler of the kind on the object or its parents.
template <class Handler, class Takes>
Handler* nearest(game_object* in_object, Takes in_takes) {
  // A null object skips the loop, so a press over nothing leaves no handler remembered.
  for (game_object* o = in_object; o; o = o->parent())
    for (Handler* h : o->get_components<Handler>())
      if (h->is_active_and_enabled() && in_takes(*h)) return h;
  return nullptr;
}

pointer_click_handler* click_handler_of(game_object* in_object, key_code in_button) {
  return nearest<pointer_click_handler>(in_object,
                                        [in_button](const pointer_click_handler& h) { return h.takes_button(in_button); });
}

drag_handler* drag_handler_of(game_object* in_object) {
  return nearest<drag_handler>(in_object, [](const drag_handler&) { return true; });
}

bool live(drag_handler* in_handler) { return in_handler && in_handler->is_active_and_enabled(); }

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
  const detail::world& w = a->world();
  // Serials of two worlds could be equal, so the world's address is compared as well.
  if (casters_world_ != &w || casters_serial_ != w.shape_serial()) {
    casters_.clear();
    for (const auto& o : w.objects())
      for (const graphic_raycaster* r : o->get_components<graphic_raycaster>()) casters_.push_back(r);
    casters_world_ = &w;
    casters_serial_ = w.shape_serial();
  }
  for (const graphic_raycaster* r : casters_) {
    const game_object* o = r->owner();
    if (o->active_in_hierarchy() && !o->is_destroying()) r->raycast(in_data.position, out_hits);
  }
  // Raycasters append their hits one after another; this sort merges them across canvases.
  sort_front_to_back(out_hits);
}

game_object* event_system::first_hit(const pointer_event_data& in_pointer) {
  raycast_all(in_pointer, hits_);
  for (const raycast_result& h : hits_)
    if (game_object* o = h.object.get()) return o;
  return nullptr;
}

void event_system::press(pointer_event_data& io_pointer) {
  io_pointer.press_position = io_pointer.position;
  game_object* hit = first_hit(io_pointer);
  io_pointer.current_raycast_object = hit;
  io_pointer.press_raycast_object = hit;
  io_pointer.pointer_press = click_handler_of(hit, io_pointer.button);
  io_pointer.pointer_drag = drag_handler_of(hit);
  io_pointer.dragging = false;
}

void event_system::move(pointer_event_data& io_pointer) {
  drag_handler* handler = io_pointer.pointer_drag.get();
  if (!live(handler)) return;
  if (!io_pointer.dragging) {
    const vec2 d{io_pointer.position.x - io_pointer.press_position.x, io_pointer.position.y - io_pointer.press_position.y};
    // Squared distance from the press: an offset of (6, 8) gives 100, which is not below 10 * 10,
    // so the drag begins; (6, 7) gives 85 and does not.
    if (d.x * d.x + d.y * d.y < DRAG_THRESHOLD * DRAG_THRESHOLD) return;
    io_pointer.dragging = true;
    handler->on_begin_drag(io_pointer);
    // on_begin_drag may have disabled its own handler, which must then get no on_drag.
    if (!live(handler)) return;
  }
  handler->on_drag(io_pointer);
}

void event_system::release(pointer_event_data& io_pointer) {
  game_object* hit = first_hit(io_pointer);
  io_pointer.current_raycast_object = hit;
  const bool was_drag = io_pointer.dragging;
  // The flag is cleared before any handler runs; was_drag keeps the answer for the end of the drag
  // and the click test.
  io_pointer.dragging = false;
  drag_handler* dragged = io_pointer.pointer_drag.get();
  io_pointer.pointer_drag.reset();
  if (was_drag && live(dragged)) dragged->on_end_drag(io_pointer);
  pointer_click_handler* pressed = io_pointer.pointer_press.get();
  io_pointer.pointer_press.reset();
  if (!was_drag && pressed && pressed == click_handler_of(hit, io_pointer.button) && pressed->is_active_and_enabled())
    pressed->on_pointer_click(io_pointer);
  // Cleared last, so on_pointer_click can still read what was hit at the press.
  io_pointer.press_raycast_object.reset();
}

void event_system::update() {
  pointers_[1].button = key_code::mouse1;
  const vec2 now = input::pointer_position();
  for (pointer_event_data& p : pointers_) {
    // Must be compared before the stored position is overwritten.
    const bool moved = p.position.x != now.x || p.position.y != now.y;
    p.position = now;
    const bool pressed_now = input::key_down(p.button);
    if (pressed_now) press(p);
    if (!pressed_now && moved && input::key(p.button)) move(p);
    if (input::key_up(p.button)) {
      // Movement in the release frame counts first, so a jump past the threshold onto a live drag
      // handler ends as a drag, not a click.
      if (moved && !pressed_now) move(p);
      release(p);
    }
  }
}

}  // namespace engine
