/*
 * Stores the two stage indices of a link and lays a rect between two given points.
 */
#include "tools/map_tool/line.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"

namespace ns_map_tool {

int line::set_info(int32_t in_src_index, int32_t in_dest_index) {
  src_index_ = in_src_index;
  dest_index_ = in_dest_index;
  return 1;
}

int line::draw(engine::rect_transform* io_rect, engine::vec2 in_src, engine::vec2 in_dest) {
  if (!io_rect) return 0;
  const float dx = in_dest.x - in_src.x;
  const float dy = in_dest.y - in_src.y;
  io_rect->set_anchored_position(in_src);
  io_rect->set_size_delta({std::sqrt(dx * dx + dy * dy) - SHORTEN, THICKNESS});
  // atan2 gives radians and the factor is 180 / pi, so a link straight up gets 90 degrees.
  io_rect->owner()->set_local_rotation(std::atan2(dy, dx) * 57.29578f);
  return 1;
}

}  // namespace ns_map_tool
