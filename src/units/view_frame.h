#pragma once
// The own frame of a skeletal view (buff icon, effect): read once from a box
// on the template, whose object is then removed, and the skeleton placed so
// that an anchor point of that frame sits on the view's origin.
#include <cstdint>
#include <optional>

#include "engine/physics.h"
#include "engine/ref.h"
#include "frame/rect.h"

namespace ns_unit {

// The box's centre and size; none without a box. The box's object is destroyed and the ref cleared.
std::optional<ns_rect::rect_center> take_frame_rect(engine::ref<engine::box_collider>& io_box);
// The picture's local position: the anchor point of the frame negated; (0, 0) for -1. False without a picture.
bool place_by_anchor(engine::game_object* in_picture, const ns_rect::rect_center& in_frame, int32_t in_anchor);

}  // namespace ns_unit
