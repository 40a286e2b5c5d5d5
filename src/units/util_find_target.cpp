/*
 * Gives a unit its target and its target direction, with searches rationed by two timers. update
 * runs the timers, and get_target or get_target_when_defense spends the flag that an expired timer
 * sets; until then a unit without a hurtable target gets none. find_target picks one of four
 * search kinds from the team-wide and the unit's own attack rules, with agro and crystal targets
 * taking precedence over them. get_target shares its finds through the opponents' saved target,
 * unless the unit has attack rules of its own.
 */
#include "units/util_find_target.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/tactics_info.h"
#include "abilities/tactics_info_mgr.h"
#include "engine/random.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"
#include "units/util_move.h"
#include "units/util_target_search.h"
#include "units/util_target_using_tactics.h"

namespace ns_unit {

namespace {

// Draws from the logic generator, so adding or reordering calls shifts the values that later draws
// receive.
float draw(float in_min, float in_max) { return engine::logic_random().range(in_min, in_max); }

// Goes by the team the unit searches for, which may differ from the team() that is_cpu_side reads.
ns_team::util_team_abstract* opponents_of(const unit* in_unit) {
  return battle_mgr::instance().get_opponent_util_team(
      static_cast<ns_team::team_enum::team_type>(in_unit->team_for_find_target()));
}

bool is_cpu_side(const unit* in_unit) { return battle_mgr::instance().is_cpu(in_unit->team()); }

// Counts the timer up unless its flag is already set; true at expiry.
bool advance(float* io_time, float in_target, bool* io_flag, float in_time_elapsed) {
  // While the flag waits to be spent the timer stands still, so the next interval starts when a
  // search clears the flag and not at expiry.
  if (*io_flag) return false;
  *io_time += in_time_elapsed;
  // Expiry restarts from 0 and drops the overshoot: at 0.48 of 0.5, a step of 0.1 expires and the
  // extra 0.08 is lost.
  if (*io_time < in_target) return false;
  *io_time = 0.0f;
  *io_flag = true;
  return true;
}

// A unit without a brain or without ability data counts as not having the ability.
bool has_ability(const unit* in_unit, ns_ability::ability_enum::index in_index) {
  const auto* abilities = in_unit->brain() ? in_unit->brain()->ability_data() : nullptr;
  return abilities != nullptr && abilities->has_ability_bool(static_cast<int32_t>(in_index));
}

// Whether the candidate, of that agro reach, has the unit within it.
bool is_within_agro(const unit* in_unit, const unit* in_candidate, float r) {
  // Without this test a negative reach would turn positive when squared below.
  if (r <= 0.0f) return false;
  // Measures from the unit's edge to the candidate's centre. With the unit's right at 1 and a
  // candidate on the same y with left 3 and x 3.5, dx is 2.5, so a reach of 2.5 covers it and 2
  // does not.
  const float dx = in_unit->right() < in_candidate->left() ? in_candidate->x() - in_unit->right()
                                                           : in_unit->left() - in_candidate->x();
  const float dy = in_candidate->y() - in_unit->y();
  return dx * dx + dy * dy <= r * r;
}

bool is_usable(const unit* in_target) { return in_target != nullptr && !in_target->is_dead() && in_target->is_hurt_enable(); }

using tactics_enum = ns_tactics::tactics_enum;

// The unit's ATTACK rules when it has any that are not NONE.
const ns_tactics::tactics_info* attack_tactics(const unit* in_unit) {
  const ns_tactics::tactics_info* info = unit_mgr::instance().get_tactics_info(in_unit, tactics_enum::ATTACK);
  return info != nullptr && !info->is_empty() ? info : nullptr;
}

// The rule a team-wide attack kind stands for; NONE for DEFAULT, UNIT and the rest.
tactics_enum::type rule_of_all_attack(int in_kind) {
  using all = tactics_enum::all_attack_type;
  using t = tactics_enum::type;
  switch (in_kind) {
    case all::ATTACK_GROUND: return t::POS_GROUND;
    case all::ATTACK_SKY: return t::POS_SKY;
    case all::ATTACK_SHORT: return t::RANGE_SHORT;
    case all::ATTACK_LONG: return t::RANGE_LONG;
    case all::ATTACK_BOSS: return t::UNIT_MONSTER_BOSS;
    case all::ATTACK_TOWER: return t::UNIT_GAME_OBJ_TOWER;
    case all::ATTACK_BLACK_BALL: return t::UNIT_GAME_OBJ_BLACK_BALL;
    default: return t::NONE;
  }
}

// Such units are scored from the row they stand in now, the others from their origin row.
bool is_charge_row(const unit* in_unit) {
  const int first_move = unit_mgr::instance().get_tactics_type(in_unit, tactics_enum::MOVE, 0);
  return first_move == tactics_enum::type::MOVE_SQUAD || first_move == tactics_enum::type::MOVE_CHARGE;
}

// Lets a squad mate with AGRO_SQUAD draw the attack away from the chosen target. The first usable
// one in list order wins, whatever its distance.
unit* agro_squad_member(const unit* in_target) {
  auto* side = battle_mgr::instance().get_util_team(in_target->team());
  if (side == nullptr) return nullptr;
  for (unit* member : side->get_unit_list_in_squad(in_target, false, false))
    if (is_usable(member) && has_ability(member, ns_ability::ability_enum::AGRO_SQUAD)) return member;
  return nullptr;
}

bool uses_ring_search(const unit* in_unit) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const unit_mgr& kinds = unit_mgr::instance();
  // Without a scene manager the unit's kind alone decides.
  return (scenes != nullptr && scenes->is_current_scene_cinema_battle()) || kinds.is_boss(in_unit) ||
         kinds.is_bomb_type(in_unit);
}

// The agro rule and the nearest candidate in one walk of the side, as the
// search over the whole candidate list answers them: the first candidate
// with the unit in its agro reach, else the nearest. A unit without agro
// reach is put to the attack test only when its cell could beat the best so
// far, so a search reads little more than the places of most units.
class nearest_walker final : public ns_team::attack_enable_walker {
 public:
  nearest_walker(const unit& in_unit, int32_t in_col, int32_t in_ref_row)
      : unit_(in_unit),
        col_(in_col),
        ref_row_(in_ref_row),
        is_agro_anywhere_(ns_ability::ability_container::is_held_anywhere(ns_ability::ability_enum::AGRO)) {}

  bool may_take(const unit& in_each) override {
    // Kept for take, which tests the same unit. A unit with a reach passes even from a worse cell,
    // because agro outranks distance.
    agro_reach_ = is_agro_anywhere_ ? in_each.agro_range() : 0.0f;
    return agro_reach_ > 0.0f || improves(in_each);
  }
  // Called for the unit may_take was last asked of.
  bool take(unit& in_each) override {
    if (is_within_agro(&unit_, &in_each, agro_reach_)) {
      agro_ = &in_each;
      return false;
    }
    // Asked again because a unit let through for its reach alone may not beat the best so far.
    if (improves(in_each)) {
      best_ = &in_each;
      // The dereferences hold because improves has just answered true, which it does only for a
      // unit with data and a place.
      best_score_ = score_of(*in_each.data()->pos_rect_info());
    }
    return true;
  }
  unit* found() const { return agro_ != nullptr ? agro_ : best_; }

 private:
  float score_of(const ns_rect::rect_row_col& in_at) const {
    return util_target_search::cell_score(col_, ref_row_, in_at, true);
  }
  // The list search's test of a candidate against the best so far; the
  // place first, as a worse cell decides without the rest.
  bool improves(const unit& in_each) const {
    const unit_data* data = in_each.data();
    // A unit without a place has no score; it can still be found by its agro reach.
    if (data == nullptr || !data->pos_rect_info()) return false;
    const float score = score_of(*data->pos_rect_info());
    // Only a strictly worse score is refused here. Against a best of 4, a 5 stops at once, while
    // another 4 goes on to the test that also weighs hp.
    if (best_ != nullptr && score > best_score_) return false;
    // MONSTER_BIG can never become the nearest, so this walk returns one only through agro.
    return in_each.unit_type() != unit_enum::MONSTER_BIG &&
           util_target_search::is_enable_change_target(best_, best_score_, in_each.hp(), score);
  }

  const unit& unit_;
  int32_t col_, ref_row_;
  // Without an agro entry anywhere no unit's reach is read.
  bool is_agro_anywhere_;
  float agro_reach_ = 0.0f;
  unit* agro_ = nullptr;
  unit* best_ = nullptr;
  float best_score_ = 0.0f;
};

}  // namespace

// Holds only until reset has counted once, so reset must ask before it raises the counter.
bool util_find_target::is_first_cpu_reset(const unit* in_unit) {
  return in_unit->data()->find_target_first_reset_count_ == 0 && is_cpu_side(in_unit);
}

bool util_find_target::reset(unit* in_unit) {
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  time_refresh_target_ = 0.0f;
  time_refresh_target_dir_ = 0.0f;
  target_time_refresh_target_dir_ = draw(REFRESH_MIN, REFRESH_MAX);
  // Only the target search is held back for computer units; the direction may be searched at once.
  need_refresh_target_dir_ = true;
  current_dir_ = unit_enum::dir::NONE;
  // Computer units hesitate before their very first search.
  if (is_first_cpu_reset(in_unit)) {
    // A cleared flag starts the timer, and until it expires get_target finds no new target for
    // this unit.
    need_refresh_target_ = false;
    target_time_refresh_target_ = draw(FIRST_CPU_MIN, FIRST_CPU_MAX);
  } else {
    need_refresh_target_ = true;
    set_target_time_refresh_target_default();
  }
  // Raised last because the test above needs the old count. A count of 1 tells update that the
  // unit is still on its first reset.
  ++in_unit->data()->find_target_first_reset_count_;
  return true;
}

void util_find_target::set_target_time_refresh_target_default() {
  target_time_refresh_target_ = draw(REFRESH_MIN, REFRESH_MAX);
}

bool util_find_target::update(unit* in_unit, float in_time_elapsed) {
  // advance stands first so that the timer runs even without a unit. When a computer unit's first
  // delay expires, an ordinary interval replaces it; otherwise the long wait would repeat before
  // later searches. The count stays 1 until the next reset, so that unit draws a new interval at
  // each expiry, while others keep the one drawn in reset.
  if (advance(&time_refresh_target_, target_time_refresh_target_, &need_refresh_target_, in_time_elapsed) &&
      in_unit != nullptr && in_unit->data() != nullptr && in_unit->data()->find_target_first_reset_count_ == 1 &&
      is_cpu_side(in_unit))
    set_target_time_refresh_target_default();
  advance(&time_refresh_target_dir_, target_time_refresh_target_dir_, &need_refresh_target_dir_, in_time_elapsed);
  return true;
}

// Has three outcomes: a target to keep, null with the flag false (wait), or null with the flag
// true (search now). The last also proves that the unit, its data and its opponents exist, which
// the callers rely on.
unit* util_find_target::current_or_refresh(unit* in_unit, bool* out_may_search) {
  *out_may_search = false;
  if (in_unit == nullptr || in_unit->data() == nullptr || opponents_of(in_unit) == nullptr) return nullptr;
  unit* current = in_unit->target_unit();
  if (current != nullptr && current->is_hurt_enable()) return current;
  if (!need_refresh_target_) return nullptr;
  // Spent before the search runs, so one that finds nothing also waits out a full interval before
  // the next try.
  need_refresh_target_ = false;
  *out_may_search = true;
  return nullptr;
}

unit* util_find_target::get_target(unit* in_unit) {
  bool may_search = false;
  if (unit* current = current_or_refresh(in_unit, &may_search)) return current;
  if (!may_search) return nullptr;
  auto* opponents = opponents_of(in_unit);
  const bool has_tactics = attack_tactics(in_unit) != nullptr;
  // Units with attack rules neither read nor write the saved target: a shared find might break
  // their rules, and theirs might not suit others.
  if (!has_tactics)
    if (unit* saved = opponents->get_saved_target(in_unit, true); is_usable(saved)) return saved;
  unit* found = find_target(in_unit);
  if (found == nullptr) return nullptr;
  // The squad swap comes first so that the defence line is applied to the final choice. That step
  // may also leave no target, in which case nothing is saved.
  if (unit* agro = agro_squad_member(found)) found = agro;
  found = util_target_search::apply_defense_line(in_unit, found);
  if (found != nullptr && !has_tactics) opponents->save_saved_target(in_unit, found);
  return found;
}

unit* util_find_target::get_target_when_defense(unit* in_unit, bool in_is_check_short_range) {
  bool may_search = false;
  if (unit* current = current_or_refresh(in_unit, &may_search)) return current;
  if (!may_search) return nullptr;
  auto* opponents = opponents_of(in_unit);
  if (unit* saved = opponents->get_saved_target(in_unit, true); is_usable(saved)) return saved;
  // Neither attack rules nor agro are consulted in this method; the column sweep alone picks the
  // target.
  unit* found = util_target_search::column_sweep(in_unit, opponents, in_is_check_short_range);
  if (found != nullptr) opponents->save_saved_target(in_unit, found);
  return found;
}

unit_enum::dir util_find_target::get_target_dir(unit* in_unit) {
  // Between expiries the last answer is repeated, including NONE.
  if (!need_refresh_target_dir_) return current_dir_;
  need_refresh_target_dir_ = false;
  current_dir_ = util_target_search::find_target_dir(in_unit);
  return current_dir_;
}

unit* util_find_target::find_target(unit* in_unit) const {
  if (in_unit == nullptr) return nullptr;
  auto* opponents = opponents_of(in_unit);
  if (opponents == nullptr) return nullptr;
  const search_kind kind = search_kind_of(in_unit);
  const bool is_crystal_attack = has_ability(in_unit, ns_ability::ability_enum::CRYSTAL_ATTACK);
  // The walk spares building the candidate list. When it finds nobody, for instance because the
  // unit has no place, the list search below still gets its turn.
  if (kind == search_kind::NEAREST && !is_crystal_attack)
    if (unit* found = find_target_walking(in_unit, *opponents)) return found;
  const std::vector<unit*> candidates = opponents->get_attack_enable_unit_list(in_unit, true, 0.0f, false);
  if (candidates.empty()) return nullptr;
  // A lone candidate is taken before any rule is read, so a unit told to attack POS_SKY still gets
  // a single ground target.
  if (candidates.size() == 1) return candidates.front();
  // The first match in list order wins, not the closest one.
  for (unit* candidate : candidates)
    if (candidate != nullptr && is_within_agro(in_unit, candidate, candidate->agro_range())) return candidate;
  if (is_crystal_attack)
    for (unit* candidate : candidates)
      if (candidate != nullptr && candidate->unit_type() == unit_enum::GAME_OBJ &&
          candidate->index() == util_move::GAME_OBJ_CRYSTAL)
        return candidate;
  return find_target_of_kind(in_unit, kind, candidates);
}

// For a MY_TEAM unit with rules of its own, ATTACK_SKY gives TEAM_RULE, UNIT gives OWN_RULES, and
// DEFAULT ignores its rules and gives RING or NEAREST. On other sides a unit's own rules count
// directly.
util_find_target::search_kind util_find_target::search_kind_of(const unit* in_unit) {
  if (in_unit->team() == ns_team::team_enum::MY_TEAM) {
    const int kind = ns_tactics::tactics_info_mgr_my::instance().tactics_all_attack_type();
    if (kind != tactics_enum::all_attack_type::DEFAULT) {
      if (rule_of_all_attack(kind) != tactics_enum::type::NONE) return search_kind::TEAM_RULE;
      if (attack_tactics(in_unit) != nullptr) return search_kind::OWN_RULES;
    }
  } else if (attack_tactics(in_unit) != nullptr) {
    return search_kind::OWN_RULES;
  }
  return uses_ring_search(in_unit) ? search_kind::RING : search_kind::NEAREST;
}

unit* util_find_target::find_target_walking(const unit* in_unit, const ns_team::util_team_abstract& in_opponents) {
  const unit_data* data = in_unit->data();
  if (data == nullptr || !data->pos_rect_info()) return nullptr;
  // Only the row may come from the origin place; the column is taken from the current one. A null
  // from the missing-place checks sends find_target on to the list search.
  const bool use_row_origin = !is_charge_row(in_unit);
  if (use_row_origin && !data->pos_rect_info_origin()) return nullptr;
  const int32_t ref_row = use_row_origin ? data->pos_rect_info_origin()->row() : data->pos_rect_info()->row();
  nearest_walker walker(*in_unit, data->pos_rect_info()->col(), ref_row);
  in_opponents.walk_attack_enable_units(in_unit, walker);
  return walker.found();
}

unit* util_find_target::find_target_of_kind(const unit* in_unit, search_kind in_kind,
                                            const std::vector<unit*>& in_candidates) {
  switch (in_kind) {
    case search_kind::NEAREST:
    case search_kind::RING:
      // Both kinds share this call because find_target_normal asks uses_ring_search again.
      return find_target_normal(in_unit, in_candidates);
    case search_kind::OWN_RULES:
      return find_target_using_own_tactics(in_unit, in_candidates);
    case search_kind::TEAM_RULE:
      break;
  }
  const tactics_enum::type rule =
      rule_of_all_attack(ns_tactics::tactics_info_mgr_my::instance().tactics_all_attack_type());
  const auto kept =
      util_target_using_tactics::instance().find_target(in_unit, &in_candidates, rule, tactics_enum::ATTACK, false);
  // No result at all hands over to the unit's own rules, which is different from a result with an
  // empty list.
  if (!kept) return find_target_using_own_tactics(in_unit, in_candidates);
  if (kept->size() == 1) return kept->front();
  return util_target_search::nearest_in_list(in_unit, *kept, true, true);
}

unit* util_find_target::find_target_using_own_tactics(const unit* in_unit, const std::vector<unit*>& in_candidates) {
  const ns_tactics::tactics_info* tactics = attack_tactics(in_unit);
  // Reached when the team-wide rule gave no result for a unit that has no rules of its own.
  if (tactics == nullptr) return find_target_normal(in_unit, in_candidates);
  const auto kept =
      util_target_using_tactics::instance().find_target(in_unit, &in_candidates, tactics, tactics_enum::ATTACK, false);
  if (kept && kept->size() == 1) return kept->front();
  if (kept && !kept->empty())
    if (unit* found = util_target_search::nearest_in_list(in_unit, *kept, true, true)) return found;
  // Rules that keep nobody, or a kept list without a nearest unit, do not leave the unit idle: the
  // ring search then looks among all opponents.
  return util_target_search::ring_search(in_unit, opponents_of(in_unit));
}

unit* util_find_target::find_target_normal(const unit* in_unit, const std::vector<unit*>& in_candidates) {
  if (uses_ring_search(in_unit)) return util_target_search::ring_search(in_unit, opponents_of(in_unit));
  // The last argument asks for the origin row, as in find_target_walking, so squad and charge
  // movers are measured from where they stand.
  return util_target_search::nearest_in_list(in_unit, in_candidates, true, !is_charge_row(in_unit));
}

}  // namespace ns_unit
