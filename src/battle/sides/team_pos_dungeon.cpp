/*
 * Places units in the dungeon scenes, one class for each rule. The enemy rules find an x from the
 * side's anchor, or use the centre for the slime, then set the position and call
 * team_pos_set::finish through one helper. My side's slime rule works from the hero's party slot
 * instead and brings the hero's soldiers along. A rule answers false without moving the unit when
 * it has nothing to place.
 */
#include "battle/sides/team_pos_dungeon.h"

#include <algorithm>

#include "battle/sides/team_pos_pvp.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

constexpr float BOSS_DUNGEON_STEP = 13.0f;
constexpr float BOSS_DUNGEON_SKY_Y = 1.3f;
constexpr float BOSS_DUNGEON_GROUND_Y = -0.7f;
constexpr float SLIME_COLUMN_X[3] = {-5.5f, 4.5f, -4.5f};

bool set_and_finish(ns_unit::unit* in_unit, float in_x, float in_y) {
  in_unit->set_pos(in_x, in_y);
  return team_pos_set::finish(in_unit);
}

}  // namespace

bool util_pos_dungeon_boss_enemy::refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit,
                                                   int32_t in_unit_count) {
  if (in_unit == nullptr) return false;
  // Counts start at 1, so the first enemy stands at the start itself, the second 13 further and
  // the third 26 further.
  float x = in_side.pos_anchor().vs_start_pos() + BOSS_DUNGEON_STEP * static_cast<float>(in_unit_count - 1);
  x = team_pos_set::keep_immobile_before_crystal(in_side, in_unit, x);
  const bool sky = in_unit->data() && in_unit->data()->pos_type_origin() == ns_unit::unit_enum::pos_type::SKY;
  return set_and_finish(in_unit, x, sky ? BOSS_DUNGEON_SKY_Y : BOSS_DUNGEON_GROUND_Y);
}

int32_t util_pos_dungeon_fire_mountain_enemy::wave_size(int32_t in_total_count) {
  // The minimum of 1 keeps wave_of from dividing by zero when the total is below five.
  return std::max(in_total_count / WAVE_COUNT, 1);
}

int32_t util_pos_dungeon_fire_mountain_enemy::wave_of(int32_t in_unit_count, int32_t in_total_count) {
  const int32_t size = wave_size(in_total_count);
  // Divides rounding up, so waves count from 1. A total of 23 has size 4: units 1 to 4 are wave 1,
  // unit 5 opens wave 2, and the leftover units 21 to 23 form a sixth wave, so WAVE_COUNT is not
  // an upper limit. A count of 0 or less gives wave 0.
  return (std::max(in_unit_count, 0) + size - 1) / size;
}

bool util_pos_dungeon_fire_mountain_enemy::refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit,
                                                            int32_t in_unit_count, int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  const int32_t wave = wave_of(in_unit_count, in_total_count);
  float x = in_side.pos_anchor().vs_start_pos() + WAVE_STEP * static_cast<float>(wave - 1);
  x = team_pos_set::keep_immobile_before_crystal(in_side, in_unit, x);
  return set_and_finish(in_unit, x, team_pos_set::random_ground_y());
}

bool util_pos_dungeon_martin_enemy::refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  const team_pos_anchor& anchor = in_side.pos_anchor();
  const auto& random = util_mgr::instance();
  float x = anchor.crystal_x_;
  if (!team_pos_set::is_boss(in_unit)) {
    x = random.random_value(anchor.vs_start_pos(), anchor.crystal_x_);
    // On a small field the start can lie beyond the crystal, and the first draw may then land past
    // it. The second draw takes the 8 units in front of the crystal.
    if (x > anchor.crystal_x_)
      x = random.random_value(anchor.crystal_x_ - team_pos_anchor::DEFENSE_LINE_OFFSET, anchor.crystal_x_);
  }
  return set_and_finish(in_unit, x, team_pos_set::random_ground_y());
}

bool util_pos_dungeon_slime_enemy::refresh_pos_unit(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  return set_and_finish(in_unit, 0.0f, team_pos_set::GROUND_Y_BTM);
}

// The slot modulo 3 picks the column: slots 0, 3 and 6 stand at -5.5, slots 1, 4 and 7 at 4.5, and
// slots 2, 5 and 8 at -4.5. A negative slot counts as 0.
float util_pos_dungeon_slime_my::column_x(int32_t in_slot) { return SLIME_COLUMN_X[std::max(in_slot, 0) % 3]; }

bool util_pos_dungeon_slime_my::refresh_pos_unit(const pos_side& in_side, ns_unit::unit* in_unit) {
  if (in_unit == nullptr || in_unit->unit_type() != ns_unit::unit_enum::HERO) return false;
  const int32_t slot = in_side.get_party_slot(ns_scene::scene_enum::DUNGEON_SLIME, in_unit->index());
  // The party has nine slots, 0 to 8; a hero outside them stays where it was made.
  if (slot < 0 || slot > 8) return false;
  const float y = util_pos_pvp::slot_y(slot, team_pos_set::is_sky(in_unit), 0.0f);
  team_pos_set::refresh_pos_unit(in_unit, column_x(slot), y);
  // Must follow the line above, so that the hero already has its new position when its soldiers
  // are handled.
  util_pos_pvp::refresh_pos_soldier(in_side, in_unit);
  return true;
}

}  // namespace ns_team
