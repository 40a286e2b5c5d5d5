/*
 * Carries a summoning attack from the readiness check to the placed monsters. attack_ready tests
 * the limit and starts the attack animation, or calls attack_start itself when none starts;
 * attack_start marks the hit as released and lets make_obj create the monsters. Counting and
 * making both use the hooks in unit_attack_links; without the monster list hook the count is 0 and
 * nothing is made.
 */
#include "combat/unit_attack_make_monster.h"

#include <algorithm>

#include "combat/unit_attack_links.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"
#include "units/unit_make_data.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"

namespace ns_unit {

bool unit_attack_make_monster::attack_ready(unit*, bool) {
  if (unit_ == nullptr || unit_->is_dead() || current_count() >= max_count_) return false;
  // Cleared before the animation starts, so is_attack() reads false until attack_start runs.
  is_attack_ = false;
  if (unit_->ani_attack_start()) return true;
  // No animation started, so the summon happens now. The result is ignored: attack_ready returns
  // true even if nothing was made.
  attack_start(true, -1, {});
  unit_->ani_idle(false, true, true);
  return true;
}

bool unit_attack_make_monster::attack_start(bool, int, const std::vector<engine::vec2>&) {
  is_attack_ = true;
  return make_obj();
}

float unit_attack_make_monster::new_pos_x() const { return unit_mgr::new_pos_x_from_unit_back(unit_); }

float unit_attack_make_monster::new_pos_x_forward() const { return unit_mgr::new_pos_x_from_unit_forward(unit_); }

int32_t unit_attack_make_monster::current_count() const { return count_summons(monster_index()); }

int32_t unit_attack_make_monster::count_summons(int32_t in_index) const {
  const unit_attack_links& links = unit_attack_links::instance();
  if (unit_ == nullptr || !links.monster_list) return 0;
  const unit_list_abstract* list = links.monster_list(unit_->team());
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(unit_->team());
  if (list == nullptr || side == nullptr) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < list->unit_count(); ++i) {
    const unit* each = side->get_unit(list->get_unit_id(i));
    // The list belongs to the whole side, so the maker id picks out this owner's summons; dead
    // ones free their place.
    if (each == nullptr || each->is_dead() || each->maker_id() != unit_->id()) continue;
    if (each->make_type() != unit_enum::make_type::SUMMON_USING_ATTACK) continue;
    if (in_index < 0 || each->index() == in_index) ++count;
  }
  return count;
}

bool unit_attack_make_monster::make_obj() {
  const unit_attack_links& links = unit_attack_links::instance();
  if (unit_ == nullptr || !links.monster_list || !links.make_summon_data) return false;
  unit_list_abstract* list = links.monster_list(unit_->team());
  if (list == nullptr) return false;
  // Room left, capped by one attack: limit 4, 1 alive and 2 per attack give 2. More alive than the
  // limit gives 0. The inner max keeps the upper bound from dropping below 0, which std::clamp
  // requires.
  const int32_t count = std::clamp(max_count_ - current_count(), 0, std::max(max_count_one_time_, 0));
  if (count == 0) return false;
  const float x = new_pos_x();
  const float base_y = unit_->y();
  const unit_enum::pos_type summoner_pos_type = unit_->data() ? unit_->data()->pos_type() : unit_enum::pos_type::NONE;
  for (int32_t c = 0; c < count; ++c) {
    // Asked anew for each monster, so a kind that draws at random can mix monsters within one
    // attack.
    const int32_t index = monster_index();
    if (index < 0) continue;
    const std::unique_ptr<unit_make_data> made = links.make_summon_data(index, *unit_, *list, live_duration_);
    if (!made) continue;
    const unit_enum::pos_type pos_type =
        links.monster_pos_type ? links.monster_pos_type(index) : unit_enum::pos_type::NONE;
    const float y = unit_mgr::new_pos_y_when_summon(base_y, c, summoner_pos_type, pos_type);
    // The make data is only lent to make_unit; it is destroyed at the end of this round.
    util_unit::instance().make_unit(list, made.get(), x, y, false, true);
  }
  unit_->reset_opponent_target();
  // True once there was room, even if every round was skipped.
  return true;
}

}  // namespace ns_unit
