/*
 * Takes a frame rectangle off a template's box and positions a picture by an anchor point of such
 * a frame. The frame is returned by value, so it outlives the box.
 */
#include "units/view_frame.h"

#include "engine/game_object.h"
#include "frame/util_transform.h"

namespace ns_unit {

std::optional<ns_rect::rect_center> take_frame_rect(engine::ref<engine::box_collider>& io_box) {
  engine::box_collider* box = io_box.get();
  if (box == nullptr) return std::nullopt;
  const ns_rect::rect_center frame(box->center().x, box->center().y, box->size().x, box->size().y);
  // Centre and size are copied first because the box goes with its owner. With the ref cleared, a
  // second call returns none.
  engine::destroy(box->owner());
  io_box = nullptr;
  return frame;
}

bool place_by_anchor(engine::game_object* in_picture, const ns_rect::rect_center& in_frame, int32_t in_anchor) {
  if (in_picture == nullptr) return false;
  const engine::vec2 p = util_transform::instance().calc_anchor(static_cast<util_transform::anchor>(in_anchor),
                                                                in_frame.center_x(), in_frame.center_y(),
                                                                in_frame.width_half(), in_frame.height_half());
  in_picture->set_local_position({p.x, p.y, 0.0f});
  return true;
}

}  // namespace ns_unit
