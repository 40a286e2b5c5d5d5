#include "battle/sides/team_pos_game_obj.h"

#include "battle/sides/team_pos_cpu.h"
#include "frame/shared_enums.h"
#include "units/game_obj_enum.h"
#include "units/unit.h"

namespace ns_team {

namespace {

using e = ns_unit::game_obj::game_obj_enum;

// Where an object of a listed index stands: x = crystal + line·8d − step·n·d
// (d the side's direction, n the objects of that index placed before it).
struct obj_row {
  int32_t index;
  float line;  // 1 for objects at the defense line, 0 at the crystal
  float step;  // 1 for towers, which step back one after another
  float back;  // the dark eye's half unit behind the crystal
  float y;
};

constexpr obj_row OBJ_ROWS[] = {
    {e::CRYSTAL, 0.0f, 0.0f, 0.0f, -0.7f},
    {e::BLACK_BALL, 0.0f, 0.0f, 0.0f, -0.7f},
    {e::DEFENSE_LINE, 1.0f, 0.0f, 0.0f, -2.2f},
    {e::DEFENSE_TOWER_UP, 1.0f, 1.0f, 0.0f, 0.5f},
    {e::DEFENSE_TOWER_BALL_UP, 1.0f, 1.0f, 0.0f, 0.5f},
    {e::DEFENSE_TOWER_DOWN, 1.0f, 1.0f, 0.0f, -2.2f},
    {e::DEFENSE_TOWER_BALL_DOWN, 1.0f, 1.0f, 0.0f, -2.2f},
    {e::DARK_EYE, 0.0f, 0.0f, 0.5f, -1.4f},
};

const obj_row* find_row(int32_t in_index) {
  for (const obj_row& row : OBJ_ROWS)
    if (row.index == in_index) return &row;
  return nullptr;
}

}  // namespace

bool team_pos_game_obj::refresh_pos_game_obj(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                             int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  const bool is_enemy = in_side.get_team_type() == team_enum::ENEMY_TEAM;
  const int32_t index = in_unit->index();
  if (index == e::DRUM)
    return is_enemy && util_pos_cpu::refresh_pos_drum(in_side, in_unit, in_unit_count, in_total_count);
  const obj_row* row = find_row(index);
  if (row == nullptr)
    return is_enemy && util_pos_cpu::refresh_pos_unit(in_side, in_unit, in_unit_count, in_total_count);
  const team_pos_anchor& anchor = in_side.pos_anchor();
  const float d = anchor.dir_offset_;
  const auto placed = static_cast<float>(in_side.count_game_obj_placed(index));
  const float x = anchor.crystal_x_ + row->line * team_pos_anchor::DEFENSE_LINE_OFFSET * d -
                  row->step * TOWER_STEP * placed * d - row->back * d;
  return team_pos_set::refresh_pos_unit(in_unit, x, row->y);
}

}  // namespace ns_team
