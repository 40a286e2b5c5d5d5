#pragma once
// A link between two stage nodes: its kind (how far both stages are
// cleared, or which guild team holds both regions) and its drawing.
#include <cstdint>
#include <string_view>

#include "engine/ui_rect_transform.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/shared_enums.h"
#include "world_map/stage_data.h"

namespace ns_scene_map::stage {

struct line_kind {
  map::map_enum::line_type type = map::map_enum::line_type::NORMAL;
  bool is_conflict = false;
};

// Normal mode; in_lv_* are the player's levels (-1 without a record).
line_kind decide_line(const map::stage_data& in_source, int32_t in_lv_source, const map::stage_data& in_dest,
                      int32_t in_lv_dest);
// Guild mode; in_team_* are the owning teams (-1 unowned).
line_kind decide_line_guild(int32_t in_team_source, int32_t in_team_dest);

class line : public engine::component {
 public:
  static constexpr float DEGREES_PER_RADIAN = 57.29578f;

  engine::game_object* get_game_obj() const { return owner(); }
  bool is_conflict_visible() const;
  // Placed at the source, as wide as the distance, turned toward the
  // destination; false without its picture, the sprite or both rectangles.
  bool draw(const engine::rect_transform* in_source, const engine::rect_transform* in_dest, line_kind in_kind);

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_;
  engine::ref<engine::image> img_conflict_;
};

}  // namespace ns_scene_map::stage
