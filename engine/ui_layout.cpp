/*
 * Runs layout controllers over an object tree. The rebuild recurses into the children before it
 * runs an object's own controllers, so a parent's layout reads sizes its children have already
 * settled.
 */
#include "engine/ui_layout.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"

namespace engine {

namespace {

int rebuild_object(const game_object* in_object) {
  int ran = 0;
  for (const game_object* child : in_object->children()) ran += rebuild_object(child);
  for (layout_controller* controller : in_object->get_components<layout_controller>()) {
    if (!controller->is_active_and_enabled()) continue;
    controller->set_layout();
    ++ran;
  }
  return ran;
}

}  // namespace

void horizontal_layout_group::set_layout() {
  float x = 0.0f;
  for (game_object* child : owner()->children()) {
    // A child destroyed this frame is gone by the next; it keeps no place.
    if (!child->active_self() || child->is_destroying()) continue;
    auto* rect = child->get_component<rect_transform>();
    if (rect == nullptr) continue;
    const vec2 size = rect->size();
    // Adding size times pivot puts the left edge, not the pivot, at x: width 100 with pivot 0.5 at
    // x = 0 gives position 50, and spacing 10 starts the next child at 110.
    rect->set_anchored_position({x + size.x * rect->pivot().x, rect->anchored_position().y});
    x += size.x + spacing_;
  }
}

int force_rebuild_layout_immediate(rect_transform* in_rect) {
  if (in_rect == nullptr) return 0;
  return rebuild_object(in_rect->owner());
}

}  // namespace engine
