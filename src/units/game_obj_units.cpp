/*
 * Adds to the common object behaviour what the tower, the cube and the ghost need, by overriding
 * its hooks and calling the base first where it has work to do. The cube root holds hp for all
 * floors, and each loss is translated into the number of floors that fall. The ghost reads its
 * source unit from item 0 of the make data's extra values, once for its direction and again for
 * its attack.
 */
#include "units/game_obj_units.h"

#include <any>
#include <cmath>

#include "frame/battle_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/game_obj_mgr.h"
#include "units/stat_round.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"

namespace ns_unit::game_obj {

namespace {

// The pointer form of any_cast gives null when item 0 holds another type, so such a list counts as
// no ghost. The result points into the make data's list and must not outlive it.
const game_obj_ghost_data* ghost_data_of(const game_obj_make_data* in_make_data) {
  if (in_make_data == nullptr) return nullptr;
  const auto& list = in_make_data->additional_info_list();
  return list && !list->empty() ? std::any_cast<game_obj_ghost_data>(&list->front()) : nullptr;
}

}  // namespace

bool game_obj_defense_tower::reset(bool in_need_reset_detail) {
  if (!game_obj::reset(in_need_reset_detail)) return false;
  did_check_tuto_after_hurt_ = false;
  return true;
}

bool game_obj_defense_tower::do_after_hurt(unit* in_from) {
  const bool shown = game_obj::do_after_hurt(in_from);
  if (did_check_tuto_after_hurt_) return shown;
  // Set before the scene and side are tested, so the first hit uses up the check even when no
  // tutorial starts; only a successful reset arms it again.
  did_check_tuto_after_hurt_ = true;
  if (!battle_mgr::instance().in_pvp_scene() && team() == ns_team::team_enum::ENEMY_TEAM)
    ns_tutorial::tutorial_mgr::instance().start(ns_tutorial::tutorial_enum::TACTICS_ALL_ATTACK, false);
  return shown;
}

bool game_obj_defense_cube::is_root() const { return game_obj_mgr::is_tower_root(id(), tower_id()); }

int32_t game_obj_defense_cube::get_default_hp(int32_t in_hp) const {
  if (!is_root() || data() == nullptr) return in_hp;
  // With 100 hp and a highest floor of 3 the root gets 400, one share for each of floors 0 to 3.
  return in_hp * (std::max(data()->tower_floor_max_, 0) + 1);
}

bool game_obj_defense_cube::reset_gauge_pos() {
  if (!is_root() || view() == nullptr || data() == nullptr) return false;
  const int32_t floor = data()->tower_floor_;
  // Height 2 and floor 2 give 2 + 2 x 3 x -0.3 = 0.2; below floor 1 the gauge sits at the plain
  // height.
  const float at = floor < 1 ? height()
                             : height() + height() * static_cast<float>(floor + 1) * GAUGE_FLOOR_STEP;
  view()->reset_gauge_pos(at);
  return true;
}

// The maximum hp must be positive; sub_hp tests that first. With a highest floor of 3 a band is
// 0.25 wide: 51 of 100 hp lies in band 3, while exactly 50 already lies in band 2.
int32_t game_obj_defense_cube::floor_band(int32_t in_hp, int32_t in_max_hp, int32_t in_floor_max) {
  const float share = 1.0f / static_cast<float>(in_floor_max + 1);
  const float band = std::ceil((static_cast<float>(in_hp) / static_cast<float>(in_max_hp)) / share);
  return std::max(static_cast<int32_t>(band), 0);
}

bool game_obj_defense_cube::sub_hp(int32_t in_value) {
  const int32_t before = hp();
  const bool done = game_obj::sub_hp(in_value);
  // A hit that kills returns here, so no floors are dropped from this method on death.
  if (before < 1 || is_dead() || max_hp() <= 0 || data() == nullptr) return done;
  const int32_t floor_max = std::max(data()->tower_floor_max_, 0);
  // One hit may cross several bands: with a highest floor of 3, going from 80 to 50 of 100 hp
  // moves from band 4 to band 2, so two floors fall in one call.
  const int32_t fallen = floor_band(before, max_hp(), floor_max) - floor_band(hp(), max_hp(), floor_max);
  if (fallen > 0) util_unit::instance().floor_destroy(team(), tower_id(), fallen);
  return done;
}

bool game_obj_ghost::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!game_obj::init(in_make_data, in_is_reuse)) return false;
  if (const game_obj_ghost_data* ghost = ghost_data_of(make_data())) {
    const unit_local_data* kind = unit_mgr::instance().get_unit_local_data(
        static_cast<unit_enum::unit_type>(ghost->unit_type()), ghost->unit_index());
    if (kind != nullptr && data() != nullptr) data()->set_default_dir(kind->default_dir());
  }
  return true;
}

bool game_obj_ghost::reset(bool in_need_reset_detail) {
  if (!game_obj::reset(in_need_reset_detail)) return false;
  if (in_need_reset_detail && view() != nullptr) view()->set_color(0.0f, 0.0f, 0.0f, 1.0f);
  return true;
}

bool game_obj_ghost::set_stat_using_stat_ratio(const game_obj_data& in_row) {
  if (!game_obj::set_stat_using_stat_ratio(in_row)) return false;
  const game_obj_ghost_data* ghost = ghost_data_of(make_data());
  if (ghost == nullptr) return true;
  // Runs after the base has set the stats, so this value replaces its attack. A summoner's attack
  // of 200 at ratio 0.5 gives 100; without ghost data the base value stays.
  const float attack = static_cast<float>(make_data()->unit_attack()) * ghost->attack_ratio();
  stat()->set_origin_value(stat_enum::ATTACK, static_cast<float>(round_half_even_int(attack)));
  return true;
}

}  // namespace ns_unit::game_obj
