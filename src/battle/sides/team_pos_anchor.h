#pragma once
// Where a side stands on the battlefield: its direction (+1 for my side,
// which stands on the left and faces right; -1 for the enemy), its start x
// (the field's edge on its side), its crystal x and the centre of the unit
// appearance rectangle. Every placement rule reads its positions from here.
#include <cstdint>

namespace ns_team {

struct team_pos_anchor {
  static constexpr float CRYSTAL_OFFSET = 1.4f;
  static constexpr float DEFENSE_LINE_OFFSET = 8.0f;

  float dir_offset_ = 1.0f;
  float start_origin_x_ = 0.0f;
  float crystal_x_ = 0.0f;
  float appear_center_x_ = 0.0f;

  // The anchors of a side of a field from `in_left` to `in_right`; the crystal
  // stands at its origin.
  static team_pos_anchor make(int in_team, float in_left, float in_right, float in_appear_center_x);
  // The same from the battlefield grid (logic::world_rect_mgr).
  static team_pos_anchor make_from_world(int in_team);

  float unit_offset_x() const { return 2.0f * dir_offset_; }
  float crystal_x_origin() const { return start_origin_x_ + CRYSTAL_OFFSET * dir_offset_; }
  float defense_line_x() const { return crystal_x_ + DEFENSE_LINE_OFFSET * dir_offset_; }
  // 13 units from the appearance centre toward the side's own edge.
  float vs_mode_start_x() const { return appear_center_x_ - 5.0f * dir_offset_ - 4.0f * unit_offset_x(); }

  // The enemy's anchors: where its groups start when it defends, where it
  // starts when my side defends (10 past my defense line) and otherwise.
  float defense_start_pos() const { return appear_center_x_; }
  float vs_start_pos() const { return appear_center_x_ + 5.0f; }
  static float offense_start_pos(const team_pos_anchor& in_my_side) { return in_my_side.defense_line_x() + 10.0f; }
};

// lo below lo, else hi above hi, else the value; well defined when lo > hi
// (a small field puts the crystal before the groups' start).
inline float clamp_pos(float in_value, float in_lo, float in_hi) {
  if (in_value < in_lo) return in_lo;
  if (in_value > in_hi) return in_hi;
  return in_value;
}

}  // namespace ns_team
