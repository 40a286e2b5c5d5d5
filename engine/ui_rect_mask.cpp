#include "engine/ui_rect_mask.h"

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace engine {

namespace {

// A canvas that sorts itself in front (an open list of options) draws over
// what lies around it: the masks above it do not clip it.
bool escapes_masks_above(const game_object& in_object) {
  const canvas* own = in_object.get_component<canvas>();
  return own != nullptr && own->enabled() && own->override_sorting();
}

}  // namespace

void rect_mask::masks_at(const game_object* in_object, std::vector<const rect_transform*>& out_masks) {
  for (const game_object* o = in_object; o; o = o->parent()) {
    const rect_mask* mask = o->get_component<rect_mask>();
    if (mask && mask->enabled())
      if (const auto* rt = o->get_component<rect_transform>()) out_masks.push_back(rt);
    if (escapes_masks_above(*o)) return;
  }
}

bool rect_mask::contains_at(const game_object* in_object, vec2 in_world) {
  for (const game_object* o = in_object; o; o = o->parent()) {
    const rect_mask* mask = o->get_component<rect_mask>();
    const auto* rt = mask && mask->enabled() ? o->get_component<rect_transform>() : nullptr;
    if (rt && !rt->contains_world_point(in_world)) return false;
    if (escapes_masks_above(*o)) return true;
  }
  return true;
}

}  // namespace engine
