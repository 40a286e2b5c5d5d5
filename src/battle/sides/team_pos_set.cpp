/*
 * Holds the last steps shared by the placement rules: classing a unit as ground, sky or boss,
 * choosing a y and writing the position. Rules with a fixed y go through refresh_pos_unit, which
 * clamps ground units; the computer's rules go through refresh_pos_unit_internal, which may redraw
 * x, choose y and then runs the vertical check.
 */
#include "battle/sides/team_pos_side.h"

#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {
using pos_type = ns_unit::unit_enum::pos_type;
constexpr float BOSS_Y = -0.7f;
}  // namespace

bool team_pos_set::is_ground(const ns_unit::unit* in_unit) {
  // A unit without data is neither ground nor sky: its y is not clamped, yet choose_y gives it the
  // ground band.
  const auto type = in_unit->data() ? in_unit->data()->pos_type() : pos_type::NONE;
  return type == pos_type::GROUND || type == pos_type::GROUND_AND_SKY;
}

bool team_pos_set::is_sky(const ns_unit::unit* in_unit) {
  return in_unit->data() != nullptr && ns_unit::unit_mgr::is_sky_type(in_unit->data()->pos_type());
}

bool team_pos_set::is_boss(const ns_unit::unit* in_unit) { return ns_unit::unit_mgr::instance().is_boss(in_unit); }

float team_pos_set::random_ground_y() { return util_mgr::instance().random_value(GROUND_Y_BTM, GROUND_Y_TOP); }

float team_pos_set::choose_y(const ns_unit::unit* in_unit) {
  // Tested first, so a flying boss gets -0.7 too.
  if (is_boss(in_unit)) return BOSS_Y;
  if (is_sky(in_unit)) return util_mgr::instance().random_value(SKY_Y_BTM, SKY_Y_TOP);
  return random_ground_y();
}

bool team_pos_set::refresh_pos_unit(ns_unit::unit* in_unit, float in_x, float in_y) {
  if (in_unit == nullptr) return false;
  const float y = is_ground(in_unit) ? clamp_pos(in_y, GROUND_Y_BTM, GROUND_Y_TOP) : in_y;
  in_unit->set_pos(in_x, y);
  return true;
}

float team_pos_set::keep_immobile_before_crystal(const pos_side& in_side, const ns_unit::unit* in_unit, float in_x) {
  const float crystal = in_side.pos_anchor().crystal_x_;
  // With the crystal at 38.6, an immobile unit at 39 is redrawn between 30.6 and 38.6; one at 35
  // keeps its x.
  if (in_unit->move_vel() > 0.0f || in_x <= crystal) return in_x;
  return util_mgr::instance().random_value(crystal - team_pos_anchor::DEFENSE_LINE_OFFSET, crystal);
}

bool team_pos_set::finish(ns_unit::unit* in_unit) {
  ns_unit::unit_mgr::instance().check_exception_pos_y(in_unit);
  return true;
}

bool team_pos_set::refresh_pos_unit_internal(const pos_side& in_side, ns_unit::unit* in_unit, float in_x,
                                             float in_y) {
  if (in_unit == nullptr) return false;
  const float x = keep_immobile_before_crystal(in_side, in_unit, in_x);  // before y's draw
  in_unit->set_pos(x, in_y > CHOOSE_Y ? choose_y(in_unit) : in_y);
  return finish(in_unit);
}

}  // namespace ns_team
