#include "engine/ui_rect_mask.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"

namespace engine {

void rect_mask::masks_at(const game_object* in_object, std::vector<const rect_transform*>& out_masks) {
  for (const game_object* o = in_object; o; o = o->parent()) {
    const rect_mask* mask = o->get_component<rect_mask>();
    if (!mask || !mask->enabled()) continue;
    if (const auto* rt = o->get_component<rect_transform>()) out_masks.push_back(rt);
  }
}

bool rect_mask::contains_at(const game_object* in_object, vec2 in_world) {
  for (const game_object* o = in_object; o; o = o->parent()) {
    const rect_mask* mask = o->get_component<rect_mask>();
    if (!mask || !mask->enabled()) continue;
    const auto* rt = o->get_component<rect_transform>();
    if (rt && !rt->contains_world_point(in_world)) return false;
  }
  return true;
}

}  // namespace engine
