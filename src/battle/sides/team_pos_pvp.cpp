/*
 * Places heroes on the three-by-three party grid and then sets their soldiers around them. Game
 * objects are handed to the object rules, and a soldier passed in directly is refused, because its
 * place is derived from its hero's final position and edges. A hero therefore has to be set before
 * its soldiers are laid out, and moving it later calls for another soldier pass.
 */
#include "battle/sides/team_pos_pvp.h"

#include "battle/sides/team_make_links.h"
#include "battle/sides/team_pos_game_obj.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_equip_enum.h"
#include "units/unit.h"

namespace ns_team {

namespace {

using ns_unit::unit_enum;
using pos = ns_soldier_equip::soldier_equip_enum::pos_type;

// Row by row (top, middle, bottom), slot by slot.
constexpr float SKY_Y[9] = {2.85f, 2.75f, 2.8f, 2.2f, 2.1f, 2.15f, 1.55f, 1.45f, 1.5f};
// With the PvP lift of 0.5 the top row passes the ground limit: slot 0 gives 0.45 + 0.5 = 0.95,
// which refresh_pos_unit cuts to 0.6.
constexpr float GROUND_Y[9] = {0.45f, 0.35f, 0.4f, -0.65f, -0.75f, -0.7f, -1.75f, -1.85f, -1.8f};

constexpr float SOLDIER_ROW_Y = 0.3f;
constexpr float SOLDIER_GAP_X = 0.2f;
constexpr float SOLDIER_SIDE_Y = 0.01f;

enum class column { LEFT, CENTER, RIGHT };

struct soldier_cell {
  column col;
  float row;  // +1 top, 0 middle, -1 bottom
};

soldier_cell cell_of(int in_pos) {
  switch (in_pos) {
    case pos::LEFT_TOP: return {column::LEFT, 1.0f};
    case pos::CENTER_TOP: return {column::CENTER, 1.0f};
    case pos::RIGHT_TOP: return {column::RIGHT, 1.0f};
    case pos::LEFT_MID: return {column::LEFT, 0.0f};
    case pos::RIGHT_MID: return {column::RIGHT, 0.0f};
    case pos::LEFT_BTM: return {column::LEFT, -1.0f};
    case pos::CENTER_BTM: return {column::CENTER, -1.0f};
    // Takes in the bottom right and also the -1 passed when no position link is set.
    default: return {column::RIGHT, -1.0f};
  }
}

// Swapping the column before placement also swaps the small y shift: an enemy LEFT_TOP soldier
// stands right at +0.31, where my side's stands left at +0.29.
column mirrored(column in_col) {
  if (in_col == column::LEFT) return column::RIGHT;
  if (in_col == column::RIGHT) return column::LEFT;
  return in_col;
}

// The gap is measured between edges, so wide heroes and soldiers do not overlap. A ground
// soldier's y is still clamped: above a hero at 0.6 the top row stays at 0.6, not 0.9.
void place_soldier(ns_unit::unit* in_soldier, const ns_unit::unit* in_hero, soldier_cell in_cell) {
  const float half = in_soldier->width_half();
  const float y = in_hero->y() + SOLDIER_ROW_Y * in_cell.row;
  switch (in_cell.col) {
    case column::LEFT:
      team_pos_set::refresh_pos_unit(in_soldier, in_hero->left() - half - SOLDIER_GAP_X, y - SOLDIER_SIDE_Y);
      break;
    case column::CENTER: team_pos_set::refresh_pos_unit(in_soldier, in_hero->x(), y); break;
    case column::RIGHT:
      team_pos_set::refresh_pos_unit(in_soldier, in_hero->right() + half + SOLDIER_GAP_X, y + SOLDIER_SIDE_Y);
      break;
  }
}

}  // namespace

float util_pos_pvp::slot_y(int32_t in_slot, bool in_is_sky, float in_lift) {
  if (in_slot < 0 || in_slot > 8) return 0.0f;
  // Sky rows ignore the lift.
  return in_is_sky ? SKY_Y[in_slot] : in_lift + GROUND_Y[in_slot];
}

bool util_pos_pvp::is_pvp_scene() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_pvp();
}

bool util_pos_pvp::refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                    int32_t in_total_count, int32_t in_scene) {
  if (in_unit == nullptr) return false;
  if (in_unit->unit_type() == unit_enum::GAME_OBJ)
    return team_pos_game_obj::refresh_pos_game_obj(in_side, in_unit, in_unit_count, in_total_count);
  if (in_unit->unit_type() != unit_enum::HERO) return false;
  const int32_t slot = in_side.get_party_slot(in_scene, in_unit->index());
  // Leaves a hero without a slot where it stands, and keeps the column and y lookups within the
  // nine slots.
  if (slot < 0 || slot > 8) return false;
  const team_pos_anchor& anchor = in_side.pos_anchor();
  const bool on_crystal =
      is_defense_battle_type(in_side.battle_type()) || is_defense_battle_type(in_side.opponent_battle_type());
  const float base = on_crystal ? anchor.crystal_x_ : anchor.vs_mode_start_x();
  const float x = base + static_cast<float>(slot_column(slot)) * anchor.unit_offset_x();
  // The lift follows the loaded scene, while the slot came from in_scene.
  const float y = slot_y(slot, team_pos_set::is_sky(in_unit), is_pvp_scene() ? POS_OFFSET_PVP : 0.0f);
  team_pos_set::refresh_pos_unit(in_unit, x, y);
  refresh_pos_soldier(in_side, in_unit);
  return true;
}

void util_pos_pvp::refresh_pos_soldier(const pos_side& in_side, const ns_unit::unit* in_hero) {
  if (in_hero == nullptr) return;
  const bool is_enemy = in_side.get_team_type() == team_enum::ENEMY_TEAM;
  const auto& pos_of = team_make_links::instance().soldier_pos_type;
  for (ns_unit::unit* soldier : in_side.get_soldiers_using_maker_id(in_hero->id())) {
    // Dead soldiers keep their last position.
    if (soldier == nullptr || soldier->is_dead()) continue;
    soldier_cell cell = cell_of(pos_of ? pos_of(soldier) : -1);
    if (is_enemy) cell.col = mirrored(cell.col);
    place_soldier(soldier, in_hero, cell);
  }
}

}  // namespace ns_team
