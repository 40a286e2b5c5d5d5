/*
 * Places units for the intro scene: the shared refresh_pos checks the input, asks the side's class
 * for x and then y, and sets the position. The y exception check comes last, because it works on
 * the unit already placed.
 */
#include "battle/sides/team_pos_cinema_intro.h"

#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

// A unit without data counts as floor -1, the same as being on no tower for the test in
// refresh_pos.
int32_t floor_of(const ns_unit::unit* in_unit) { return in_unit->data() ? in_unit->data()->tower_floor_ : -1; }

}  // namespace

bool util_pos_cinema_intro_abstract::refresh_pos(ns_unit::unit* in_unit, int32_t in_unit_count,
                                                 int32_t in_total_count) const {
  if (in_unit == nullptr || in_unit_count < 1 || in_total_count < 1) return false;
  const float x = find_x(in_unit, in_unit_count);  // x draws first
  in_unit->set_pos(x, find_y(in_unit, in_unit_count));
  // Units above the ground floor skip this check and keep the y chosen for them.
  if (floor_of(in_unit) <= 0) ns_unit::unit_mgr::instance().check_exception_pos_y(in_unit);
  return true;
}

float util_pos_cinema_intro_my::find_x(const ns_unit::unit* in_unit, int32_t) const {
  const bool is_long = in_unit->data() && in_unit->data()->range_type() == ns_unit::unit_enum::range_type::LONG;
  return is_long ? util_mgr::instance().random_value(9.0f, 10.0f) : 8.0f;
}

float util_pos_cinema_intro_my::find_y(const ns_unit::unit* in_unit, int32_t in_unit_count) const {
  if (team_pos_set::is_boss(in_unit)) return -0.7f;
  if (in_unit->index() == HERO_ELENA) return 0.0f;
  if (in_unit->index() == HERO_TIRN) return -1.5f;
  const float step = 0.5f * static_cast<float>(in_unit_count);
  // Each later unit stands 0.5 higher. The third gets 1.5 - 2.0 = -0.5 on the ground or 1.5 + 1.3
  // = 2.8 in the sky.
  return team_pos_set::is_sky(in_unit) ? step + 1.3f : step - 2.0f;
}

float util_pos_cinema_intro_enemy::find_x(const ns_unit::unit*, int32_t in_unit_count) const {
  // The column grows to the left, away from my side: the tenth unit stands at 3.5 - 1.5 = 2.0,
  // give or take 0.1.
  return 3.5f - 0.15f * static_cast<float>(in_unit_count) + util_mgr::instance().random_value(-0.1f, 0.1f);
}

float util_pos_cinema_intro_enemy::find_y(const ns_unit::unit* in_unit, int32_t) const {
  return team_pos_set::choose_y(in_unit);
}

}  // namespace ns_team
