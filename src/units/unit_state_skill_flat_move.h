#pragma once
// SKILL_FLAT_MOVE: one crossing of the visible field, one use of the skill at
// the far edge; every 0.1 s the enemies the unit's body overlaps (at most 10,
// none already flattened) get the FLAT ability as a buff from the unit.
#include <vector>

#include "abilities/ability_stat_data.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit_links.h"
#include "units/unit_state_skill_rush.h"

namespace ns_unit {

template <class O>
class state_skill_flat_move : public state_skill_rush<O> {
 public:
  static constexpr int MAX_DIR_CHANGE = 1;
  static constexpr float CHECK_FLAT_DURATION = 0.1f;
  static constexpr size_t MAX_FLAT_TARGET = 10;

  state_skill_flat_move() : state_skill_rush<O>(MAX_DIR_CHANGE) {}

  // The opponents of the unit's search side its body overlaps, in the side's order.
  static std::vector<O*> get_flat_target(O* s) {
    std::vector<O*> found;
    const ns_team::util_team_abstract* side = battle_mgr::instance().get_opponent_util_team(
        static_cast<ns_team::team_enum::team_type>(s->team_for_find_target()));
    if (side == nullptr) return found;
    for (unit* listed : side->get_unit_list(s, false, nullptr, 0.0f, false)) {
      O* each = static_cast<O*>(listed);
      if (found.size() >= MAX_FLAT_TARGET) break;
      if (each == s || each->is_dead() || each->is_flat_ing() || !each->is_hurt_enable()) continue;
      if (each->right() <= s->left() || each->left() >= s->right()) continue;
      found.push_back(each);
    }
    return found;
  }

 protected:
  void enter_more(O*) override { check_flat_time_ = 0.0f; }
  void before_move(O* s, float in_time_elapsed) override { check_flat(s, in_time_elapsed); }

 private:
  void check_flat(O* s, float in_time_elapsed) {
    if (in_time_elapsed <= 0.0f) return;
    check_flat_time_ += in_time_elapsed;
    if (check_flat_time_ < CHECK_FLAT_DURATION) return;
    check_flat_time_ = 0.0f;
    const unit_links& links = unit_links::instance();
    const std::vector<O*> targets = get_flat_target(s);
    if (targets.empty() || !links.use_ability_buff || s->data() == nullptr) return;
    const unit_skill_data& skill = s->data()->skill_data();
    const ns_ability::ability_stat_data flat(ns_ability::ability_enum::FLAT, skill.range, skill.probability,
                                             skill.cooltime, skill.duration, skill.range, skill.range_circle,
                                             skill.target_type, -1);
    for (O* target : targets) links.use_ability_buff(*s, *target, flat);
  }

  float check_flat_time_ = 0.0f;
};

}  // namespace ns_unit
