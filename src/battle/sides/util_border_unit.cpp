/*
 * Finds a side's outermost units in one pass: reset, then find_border_unit for each living unit,
 * after which the ids and counts can be read. Each unit's column and edges are read once and
 * handed to the virtual weigh_unit, where my side's kind adds its camera candidates to the shared
 * result.
 */
#include "battle/sides/util_border_unit.h"

#include "units/unit.h"
#include "units/unit_data.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

void util_border_unit::reset() {
  left_unit_id_ = -1;
  right_unit_id_ = -1;
  // Values beyond the field, so the first unit weighed takes both ends.
  temp_left_unit_col_ = 999;
  temp_left_unit_left_ = 999.0f;
  temp_right_unit_col_ = -999;
  temp_right_unit_right_ = -999.0f;
  ground_unit_count_ = 0;
  sky_unit_count_ = 0;
}

void util_border_unit::find_border_unit(const ns_unit::unit* in_unit) {
  // A negative id would look like the -1 that stands for no unit.
  if (in_unit == nullptr || in_unit->id() < 0) return;
  const int32_t cell = in_unit->data() != nullptr ? in_unit->data()->pos_rect_index() : -1;
  weigh_unit(*in_unit, place{logic::world_rect_mgr::instance().get_col(cell), in_unit->left(), in_unit->right()});
}

void util_border_unit::weigh_unit(const ns_unit::unit& in_unit, const place& in_place) {
  // Column and edge must both be at least as far out: against column 5 with left 4.0, a unit in
  // column 4 with left 4.2 does not take over.
  if (in_place.col <= temp_left_unit_col_ && in_place.left <= temp_left_unit_left_) {
    temp_left_unit_col_ = in_place.col;
    temp_left_unit_left_ = in_place.left;
    left_unit_id_ = in_unit.id();
  }
  if (in_place.col >= temp_right_unit_col_ && in_place.right >= temp_right_unit_right_) {
    temp_right_unit_col_ = in_place.col;
    temp_right_unit_right_ = in_place.right;
    right_unit_id_ = in_unit.id();
  }
  using pos = ns_unit::unit_enum::pos_type;
  const pos type = in_unit.data() != nullptr ? in_unit.data()->pos_type() : pos::NONE;
  if (type == pos::GROUND || type == pos::GROUND_AND_SKY) ++ground_unit_count_;
  if (type == pos::SKY) ++sky_unit_count_;
}

void util_border_unit_my::reset() {
  util_border_unit::reset();
  left_ = camera_end{999, 999.0f};
  right_ = camera_end{-999, -999.0f};
  left_unit_id_for_camera_ = -1;
  right_unit_id_for_camera_ = -1;
}

void util_border_unit_my::weigh(camera_end& io_end, const ns_unit::unit& in_unit, int32_t in_col, float in_edge,
                                int in_sign) {
  // At the right end, a hero in column 8 against a monster in column 9 gives (8 - 9) * 1 = -1 and
  // is passed over.
  if ((in_col - io_end.col) * in_sign < 0) return;
  const bool is_hero = in_unit.unit_type() == ns_unit::unit_enum::HERO;
  const bool is_candidate_hero = io_end.type == ns_unit::unit_enum::HERO;
  if (!is_hero && is_candidate_hero) return;
  const bool is_further = (in_edge - io_end.edge) * static_cast<float>(in_sign) >= 0.0f;
  // In the same or an outer column, a hero replaces a non-hero even with its edge further in.
  if (!(is_hero && !is_candidate_hero) && !is_further) return;
  io_end = camera_end{in_col, in_edge, in_unit.unit_type(), in_unit.id()};
}

void util_border_unit_my::weigh_unit(const ns_unit::unit& in_unit, const place& in_place) {
  util_border_unit::weigh_unit(in_unit, in_place);
  weigh(left_, in_unit, in_place.col, in_place.left, -1);
  weigh(right_, in_unit, in_place.col, in_place.right, +1);
  left_unit_id_for_camera_ = left_.id;
  right_unit_id_for_camera_ = right_.id;
}

}  // namespace ns_team
