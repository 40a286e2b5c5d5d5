#include "ui/ui_place.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"

namespace ns_ui {

engine::rect_transform* stretch_over_parent(engine::game_object& io_obj) {
  auto* rect = io_obj.get_or_add_component<engine::rect_transform>();
  rect->set_anchor_min({0.0f, 0.0f});
  rect->set_anchor_max({1.0f, 1.0f});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size_delta({0.0f, 0.0f});
  rect->set_anchored_position({0.0f, 0.0f});
  return rect;
}

engine::rect_transform* pin_in_parent(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset,
                                      engine::vec2 in_size) {
  auto* rect = io_obj.get_or_add_component<engine::rect_transform>();
  rect->set_anchor_min(in_anchor);
  rect->set_anchor_max(in_anchor);
  // The pivot stays at the centre, where the parts stretched over this one are measured from.
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size_delta(in_size);
  rect->set_anchored_position({in_offset.x + (0.5f - in_anchor.x) * in_size.x,
                               in_offset.y + (0.5f - in_anchor.y) * in_size.y});
  return rect;
}

}  // namespace ns_ui
