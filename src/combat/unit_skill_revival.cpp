/*
 * Finds a dead unit the user may bring back, remembers its place and id, and later turns that
 * memory into a revival event. Either is_enable_use, which asks the side for its last dead unit,
 * or check_enable_after_unit_dead, which is handed one, has to fill the memory before use_skill,
 * which answers 0 while the id is negative.
 */
#include "combat/unit_skill_revival.h"

#include "abilities/ability_container.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_revival_data.h"

namespace ns_unit {

namespace {

using T = ns_skill::skill_enum;
using ab = ns_ability::ability_enum;
constexpr int32_t SOLDIER_MOMO = 43;

int32_t target_type_of(const unit* in_unit) {
  return in_unit != nullptr && in_unit->data() != nullptr ? in_unit->data()->skill_data().target_type : -1;
}

}  // namespace

void unit_skill_revival::reset() {
  revival_pos_ = {};
  revival_unit_id_ = -1;
}

bool unit_skill_revival::is_proper_target(int32_t in_unit_type, int32_t in_unit_index, int32_t in_squad_id) const {
  const bool is_hero = in_unit_type == unit_enum::HERO;
  if (!is_hero && in_unit_type != unit_enum::SOLDIER) return false;
  // The index is compared for soldiers only: a hero whose index happens to be 43 still passes.
  if (!is_hero && in_unit_index == SOLDIER_MOMO) return false;
  // The squad cases read unit_ without a test. They rely on target_type_of giving -1 for a null
  // user, so neither case may have the value -1.
  switch (target_type_of(unit_)) {
    case T::ONE: return true;
    case T::SQUAD_ONE: return in_squad_id == unit_->squad_id();
    case T::SQUAD_HERO: return is_hero && in_squad_id == unit_->squad_id();
    case T::HERO_ONE: return is_hero;
    default: return false;
  }
}

void unit_skill_revival::keep(const unit_revival_data& in_data) const {
  revival_pos_ = in_data.pos_;
  revival_unit_id_ = in_data.unit_id_;
}

unit_skill_revival_one::unit_skill_revival_one(unit* in_unit, int32_t in_skill_index)
    : unit_skill_revival(in_unit, in_skill_index) {}

bool unit_skill_revival_one::is_enable_use() const {
  if (unit_ == nullptr || unit_->is_dead()) return false;
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(unit_->team());
  if (side == nullptr) return false;
  int type = -1;
  int32_t squad = -1;
  // Type and squad stay -1 unless the target type narrows them: HERO_ONE sets the type alone,
  // SQUAD_HERO sets both.
  switch (target_type_of(unit_)) {
    case T::SQUAD_ONE: squad = unit_->squad_id(); break;
    case T::SQUAD_HERO: type = unit_enum::HERO; squad = unit_->squad_id(); break;
    case T::HERO_ONE: type = unit_enum::HERO; break;
    default: break;
  }
  const unit_revival_data* dead = side->get_last_dead_unit_revival_data(type, -1, squad);
  if (dead == nullptr) return false;
  keep(*dead);
  // The lookup is not told to leave out soldier 43 or other unit types, so its find is tested
  // again here.
  return is_proper_target(dead->unit_type_, dead->unit_index_, dead->squad_id_);
}

bool unit_skill_revival_one::check_enable_after_unit_dead(const unit_revival_data* in_dead_data) {
  if (in_dead_data == nullptr || unit_ == nullptr || unit_->is_dead()) return false;
  if (!unit_->is_skill_auto() || !unit_->is_skill_cooltime_ok() || !unit_->is_action_enable_state()) return false;
  if (!is_proper_target(in_dead_data->unit_type_, in_dead_data->unit_index_, in_dead_data->squad_id_)) return false;
  // Stored only after every test has passed, so a refused death leaves an earlier memory
  // untouched.
  keep(*in_dead_data);
  return true;
}

int unit_skill_revival_one::use_skill(const std::vector<unit*>*, bool, std::shared_ptr<ns_skill::skill_effect_data>,
                                      int32_t) {
  const ns_ability::ability_container* abilities = owner_abilities();
  if (unit_ == nullptr || revival_unit_id_ < 0 || abilities == nullptr) return 0;
  engine::vec2 pos = revival_pos_;
  // An x of exactly 0 counts as no place: a kept (0, 5) with the user at x 120 becomes (120, 5).
  if (pos.x == 0.0f) pos.x = unit_->x();
  // The ability's bonus is added to the skill's ratio, not multiplied: 0.3 and 0.2 give 0.5.
  const float hp_ratio = unit_->data()->skill_data().ratio + abilities->get_ratio(ab::REVIVAL_HP_ADD, true);
  const float invincible = abilities->get_duration(ab::INVINCIBLE_AFTER_REVIVAL, false);
  return game_event_mgr::instance().dispatch_revival_one(unit_->team(), hp_ratio, pos, revival_unit_id_, invincible)
             ? 1
             : 0;
}

unit_skill_revival_one_and_dead::unit_skill_revival_one_and_dead(unit* in_unit)
    : unit_skill_revival_one(in_unit, static_cast<int32_t>(T::index::REVIVAL_ONE_AND_DEAD)) {}

void unit_skill_revival_one_and_dead::do_after_skill_ani() {
  // Cleared before the death, so whatever dead() sets off finds no pending revival.
  unit_skill_revival::reset();
  if (unit_ != nullptr) unit_->dead(true, true, true);
}

}  // namespace ns_unit
