/*
 * Turns one hit into follow-up hits on the units around a point. attack gathers the targets
 * through find_target, which takes one or both sides from hurt_links and passes each unit through
 * the checks of find_target_internal. It then sends one bullet per target through util_attack. The
 * order of the gathered list matters, since it sets the delay of each bullet. The object itself
 * holds no state.
 */
#include "combat/util_splash.h"

#include "combat/hurt_links.h"
#include "combat/make_bullet_args.h"
#include "combat/util_attack.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using team = ns_team::team_enum;

// Without a link the side counts as empty, so attack finds nobody and answers false.
std::vector<unit*> side_units(team::team_type in_team, const unit* in_except) {
  const auto& link = hurt_links::instance().side_units;
  return link ? link(in_team, in_except) : std::vector<unit*>{};
}

bool is_valid_target(const unit* in_unit) { return in_unit && in_unit->data() && !in_unit->is_dead(); }

}  // namespace

util_splash& util_splash::instance() {
  static util_splash splash;
  return splash;
}

bool util_splash::attack(const splash_args& in_args) const {
  if (in_args.splash_ratio <= 0.0f || in_args.range_circle <= 0.0f) return false;
  const std::vector<unit*> targets = find_target(in_args.src_pos, in_args.src_team, in_args.src_pos_type,
                                                 in_args.except_unit, in_args.range_circle);
  if (targets.empty()) return false;
  // One set of arguments serves all targets; only the target and the delay change inside the loop.
  make_bullet_args bullet;
  bullet.from = in_args.src_unit;
  bullet.attack = in_args.attack;
  bullet.attack_add_ratio = in_args.attack_add_ratio;
  // A ratio below 1 lowers the sum: 0.4 with a damage add ratio of 0.25 gives -0.35.
  bullet.damage_add_ratio = in_args.splash_ratio - 1.0f + in_args.damage_add_ratio;
  bullet.knock_back_distance = in_args.knock_back_distance;
  bullet.is_sub_attack = true;
  for (unit* target : targets) {
    // Tested again just before each bullet, since bullets for earlier targets have been made after
    // the search.
    if (!is_valid_target(target)) continue;
    bullet.target = target;
    util_attack::instance().make_bullet(bullet);
    // Raised after the bullet is made, so the first keeps the starting delay and a skipped target
    // uses up no frame.
    ++bullet.delay_frame;
  }
  return true;
}

std::vector<unit*> util_splash::find_target(engine::vec2 in_src_pos, int32_t in_src_team,
                                            unit_enum::pos_type in_src_pos_type, const unit* in_except_unit,
                                            float in_range_circle) const {
  std::vector<unit*> result;
  // Each side is left out only when the source team names the other one, so -1 passes both tests
  // and searches both sides.
  if (in_src_team != team::ENEMY_TEAM)
    find_target_using_list(in_src_pos, in_src_pos_type, side_units(team::MY_TEAM, in_except_unit), in_range_circle,
                           result);
  if (in_src_team != team::MY_TEAM)
    find_target_using_list(in_src_pos, in_src_pos_type, side_units(team::ENEMY_TEAM, in_except_unit),
                           in_range_circle, result);
  return result;
}

void util_splash::find_target_using_list(engine::vec2 in_src_pos, unit_enum::pos_type in_src_pos_type,
                                         const std::vector<unit*>& in_target_list, float in_range_circle,
                                         std::vector<unit*>& out_result) const {
  for (unit* target : in_target_list)
    if (target) find_target_internal(in_src_pos, in_src_pos_type, in_range_circle, target, out_result);
}

void util_splash::find_target_internal(engine::vec2 in_src_pos, unit_enum::pos_type in_src_pos_type,
                                       float in_range_circle, unit* in_target,
                                       std::vector<unit*>& out_result) const {
  // The range test is not redundant: with a range of 0, a unit exactly on the point would pass the
  // distance check below.
  if (in_range_circle <= 0.0f || !in_target || !in_target->is_in_battle_life() || in_target->is_dead()) return;
  const unit_data* data = in_target->data();
  if (!data || !is_enable_pos_type(in_src_pos_type, data->pos_type())) return;
  const float dx = in_target->x() - in_src_pos.x;
  const float dy = in_target->y() - in_src_pos.y;
  // The range value is compared with the squared distance as it stands: the tables are tuned to it.
  if (dx * dx + dy * dy > in_range_circle) return;
  out_result.push_back(in_target);
}

// The layers fit when they are equal or when either one is GROUND_AND_SKY; GROUND against SKY does
// not.
bool util_splash::is_enable_pos_type(unit_enum::pos_type in_src_pos_type, unit_enum::pos_type in_target_pos_type) {
  using pos = unit_enum::pos_type;
  return in_src_pos_type == pos::GROUND_AND_SKY || in_target_pos_type == pos::GROUND_AND_SKY ||
         in_src_pos_type == in_target_pos_type;
}

}  // namespace ns_unit
