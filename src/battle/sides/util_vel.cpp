/*
 * Finds the common speed of a group as its slowest moving member, for a whole side or for a hero
 * with its soldiers. A speed of 0 means not moving and never slows the others down. The squad
 * speeds are kept per hero id until reset, so a change in a unit's speed shows only after reset or
 * a new set_vel.
 */
#include "battle/sides/util_vel.h"

#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"
#include "frame/battle_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_team {

float util_vel_formation::get_vel() {
  if (unit_id_ >= 0) return vel_;
  return set_vel();
}

float util_vel_formation::set_vel() {
  vel_ = find_vel();
  return vel_;
}

void util_vel_formation::reset() {
  unit_id_ = -1;
  vel_ = 0.0f;
}

float util_vel_formation::find_vel() const {
  const team_abstract* side = battle_mgr::instance().get_team(team_);
  if (side == nullptr) return 0.0f;
  float slowest = 0.0f;
  for (const int32_t id : side->get_unit_index_list()) {
    const ns_unit::unit* each = side->get_unit(id);
    if (each == nullptr) continue;
    const float vel = each->move_vel();
    // Speeds of 0, 3 and 2 give 2. As 0 also stands for nothing found yet, the first speed other
    // than 0 is always taken.
    if (vel != 0.0f && (slowest == 0.0f || vel < slowest)) slowest = vel;
  }
  return slowest;
}

float util_vel_squad::get_vel(const ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return 0.0f;
  const ns_unit::unit* maker = ns_unit::unit_mgr::instance().get_maker(in_unit);
  // A soldier is led by its maker and a unit without one leads itself. Unless that leader is a
  // hero, the unit simply keeps its own speed.
  const ns_unit::unit* head = maker != nullptr ? maker : in_unit;
  if (head->unit_type() != ns_unit::unit_enum::HERO) return in_unit->move_vel();
  const auto found = items_.find(head->id());
  return found != items_.end() ? found->second : set_vel(head);
}

float util_vel_squad::set_vel(const ns_unit::unit* in_hero) {
  if (in_hero == nullptr) return 0.0f;
  const float vel = find_vel(in_hero);
  // Replaces any earlier value, so calling this directly refreshes one hero without a reset.
  items_[in_hero->id()] = vel;
  return vel;
}

float util_vel_squad::find_vel(const ns_unit::unit* in_hero) {
  if (in_hero == nullptr) return 0.0f;
  const auto* util = dynamic_cast<const util_team_base*>(battle_mgr::instance().get_util_team(in_hero->team()));
  if (util == nullptr) return 0.0f;
  float vel = in_hero->move_vel();
  for (const ns_unit::unit* soldier : util->get_soldiers_using_maker_id(in_hero->id())) {
    const float each = soldier->move_vel();
    // A hero at 3 with soldiers at 2, 0 and 4 moves at 2; a hero at 0 takes the slowest moving
    // soldier's speed.
    if (each != 0.0f && (vel == 0.0f || each <= vel)) vel = each;
  }
  return vel;
}

bool util_vel_squad::reset() {
  items_.clear();
  return true;
}

}  // namespace ns_team
