#pragma once
// ns_map_tool::line: one link of the stage view, from a stage to one of its
// next stages. It knows only the two indices; draw() lays its rect from the
// two items' positions.
#include <cstdint>

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {
class rect_transform;
}

namespace ns_map_tool {

class line : public engine::component {
 public:
  static constexpr float THICKNESS = 20.0f;
  // The line stops this much short of the destination item's centre.
  static constexpr float SHORTEN = 20.0f;

  int32_t src_index() const { return src_index_; }
  int32_t dest_index() const { return dest_index_; }
  int set_info(int32_t in_src_index, int32_t in_dest_index);
  bool is_include(int32_t in_stage_index) const {
    return in_stage_index == src_index_ || in_stage_index == dest_index_;
  }
  // From the source position toward the destination, both in the content's
  // coordinates: anchored at the source, (distance - 20) x 20, rotated to
  // point at the destination. 0 without a rect.
  static int draw(engine::rect_transform* io_rect, engine::vec2 in_src, engine::vec2 in_dest);

 private:
  int32_t src_index_ = -1;
  int32_t dest_index_ = -1;
};

}  // namespace ns_map_tool
