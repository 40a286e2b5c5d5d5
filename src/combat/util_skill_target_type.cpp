/*
 * Chooses the single unit a one-target skill goes to. Each picker walks the candidates once, drops
 * those that util_skill_target_filter refuses, and keeps the best so far, so the answer is null
 * when none qualifies. Attack and buff settle equal hp through is_preferred_on_tie, while heal
 * lets list order decide. The pickers keep no state between calls.
 */
#include "combat/util_skill_target_type.h"

#include "combat/util_skill_target_filter.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

bool is_short(const unit& in_unit) { return in_unit.data()->range_type() == unit_enum::range_type::SHORT; }

// The casts keep the fraction: 450 of 900 gives 0.5, where integer division would give 0. Callers
// must rule out a max hp of 0 first.
float hp_ratio(const unit& in_unit) {
  return static_cast<float>(in_unit.hp()) / static_cast<float>(in_unit.data()->max_hp());
}

}  // namespace

// With three units at 500 hp and the second one targeted, the second replaces the first and the
// third does not replace it.
bool util_skill_target_type::is_preferred_on_tie(const unit_skill_target_data& in_query, const unit& in_later) {
  if (in_query.src_ == nullptr || in_query.src_->data() == nullptr) return true;
  return in_query.src_->data()->target_id() == in_later.id();
}

unit* util_skill_target_attack::find_target_one(const unit_skill_target_data& in_query,
                                                const std::vector<unit*>& in_candidates) const {
  unit* pick = nullptr;
  for (unit* u : in_candidates) {
    if (!util_skill_target_filter::is_enable_target(u, in_query)) continue;
    if (pick == nullptr || u->hp() < pick->hp() || (u->hp() == pick->hp() && is_preferred_on_tie(in_query, *u)))
      pick = u;
  }
  return pick;
}

unit* util_skill_target_heal::find_target_one(const unit_skill_target_data& in_query,
                                              const std::vector<unit*>& in_candidates) const {
  unit* pick = nullptr;
  for (unit* u : in_candidates) {
    if (!util_skill_target_filter::is_enable_target(u, in_query) || u->unit_type() == unit_enum::GAME_OBJ) continue;
    // The max hp test must stay first, as it guards the division in hp_ratio.
    if (u->data()->max_hp() <= 0 || hp_ratio(*u) >= 1.0f) continue;
    // Equal ratios go to the later unit: after 50 of 100, a unit with 500 of 1000 takes the pick.
    if (pick == nullptr || hp_ratio(*u) <= hp_ratio(*pick)) pick = u;
  }
  return pick;
}

unit* util_skill_target_buff::find_target_one(const unit_skill_target_data& in_query,
                                              const std::vector<unit*>& in_candidates) const {
  unit* pick = nullptr;
  for (unit* u : in_candidates) {
    if (!util_skill_target_filter::is_enable_target(u, in_query) || u->unit_type() == unit_enum::GAME_OBJ) continue;
    // A short-range unit with 900 hp displaces a long-range pick with 10; hp only counts between
    // units of the same range type.
    if (pick == nullptr || (is_short(*u) && !is_short(*pick))) {
      pick = u;
      continue;
    }
    if (is_short(*pick) != is_short(*u)) continue;  // a long-range unit never replaces a short-range pick
    if (u->hp() < pick->hp() || (u->hp() == pick->hp() && is_preferred_on_tie(in_query, *u))) pick = u;
  }
  return pick;
}

}  // namespace ns_unit
