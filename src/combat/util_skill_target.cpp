/*
 * Picks the units one skill use applies to. find_target fetches the candidates of the searched
 * side through a link and packs them with the source and type fields into one query. It then
 * filters that query at once or hands it to select, whose switch on the target type leads to a
 * filter loop, a counted loop or, through select_one, a single pick; what select returns passes
 * through the agro step. The query lives for one call, so narrowing it in place is harmless to the
 * next. An absent optional means no search or no pick, while the filter loops can return an empty
 * list.
 */
#include "combat/util_skill_target.h"

#include "combat/hurt_links.h"
#include "combat/skill_mgr.h"
#include "combat/skill_target_links.h"
#include "combat/util_skill_target_filter.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using T = ns_skill::skill_enum;
using side = ns_skill::skill_enum::target_side;
using team = ns_team::team_enum;
using filter = util_skill_target_filter;

// Monster types 1 to 4 (boss, big boss, super big boss, special boss) are bosses.
constexpr int32_t MONSTER_TYPE_BOSS_FIRST = 1;
constexpr int32_t MONSTER_TYPE_BOSS_LAST = 4;
// A squad query takes every member in reach.
constexpr int32_t SQUAD_COUNT = 9999;
constexpr int32_t HERO_SUB_ATTACK = 0;
constexpr int32_t HERO_SUB_DEFENSE = 2;
constexpr int32_t HERO_SUB_SUMMON = 4;

const skill_target_links& links() { return skill_target_links::instance(); }

constexpr int32_t pos_of(unit_enum::pos_type in_pos) { return static_cast<int32_t>(in_pos); }
constexpr int32_t SHORT = static_cast<int32_t>(unit_enum::range_type::SHORT);
constexpr int32_t GROUND = pos_of(unit_enum::pos_type::GROUND);
constexpr int32_t SKY = pos_of(unit_enum::pos_type::SKY);

// The link is asked first, by unit type and index; if it says no, the monster sub type can still
// make the unit a boss. An unset sub type link counts as -1, which lies outside 1 to 4.
bool is_boss(const unit& in_unit) {
  const hurt_links& hurt = hurt_links::instance();
  if (hurt.is_boss && hurt.is_boss(in_unit.unit_type(), in_unit.index())) return true;
  const int32_t type = hurt.monster_sub_type ? hurt.monster_sub_type(in_unit) : -1;
  return type >= MONSTER_TYPE_BOSS_FIRST && type <= MONSTER_TYPE_BOSS_LAST;
}

bool is_summon_kind(const unit& in_unit) {
  const int32_t type = in_unit.unit_type();
  return type == unit_enum::GAME_OBJ || type == unit_enum::MONSTER || type == unit_enum::MONSTER_BIG ||
         type == unit_enum::MONSTER_BIG_OBJ;
}

// Sets the type fields of a filter or a pick.
void narrow(unit_skill_target_data& io_query, int32_t in_unit_type, int32_t in_sub_type, int32_t in_range,
            int32_t in_pos, side in_side = side::NONE) {
  // -1 leaves a field as the query already has it, so values taken from the target description
  // survive. The side, in contrast, is overwritten at each call.
  if (in_unit_type != -1) io_query.unit_type_ = in_unit_type;
  if (in_sub_type != -1) io_query.unit_sub_type_ = in_sub_type;
  if (in_range != -1) io_query.range_type_ = in_range;
  if (in_pos != -1) io_query.pos_type_ = in_pos;
  io_query.target_side_ = in_side;
}

}  // namespace

util_skill_target& util_skill_target::instance() {
  static util_skill_target target;
  return target;
}

// The target team is relative to the source: 0 is its own side and 1 the other. For an ENEMY_TEAM
// source 0 gives ENEMY_TEAM and 1 gives MY_TEAM; for a MY_TEAM source it is the reverse.
team::team_type util_skill_target::get_util_team(team::team_type in_src_team, int32_t in_target_team) {
  if (in_src_team == team::MY_TEAM) return in_target_team == 0 ? team::MY_TEAM : team::ENEMY_TEAM;
  if (in_src_team == team::ENEMY_TEAM) return in_target_team == 1 ? team::MY_TEAM : team::ENEMY_TEAM;
  return team::NONE;
}

util_skill_target::unit_list util_skill_target::find_target_myself(unit* in_src) {
  if (in_src == nullptr) return std::nullopt;
  return std::vector<unit*>{in_src};
}

util_skill_target::unit_list util_skill_target::find_target_using_index(int32_t in_skill_index, unit* in_src,
                                                                        int32_t in_target_type, bool in_is_for_use,
                                                                        float in_range, float in_range_circle) const {
  const auto row = ns_skill::skill_mgr::get_data(in_skill_index);
  if (in_src == nullptr || !row) return std::nullopt;
  return find_target(static_cast<team::team_type>(in_src->team_for_find_target()), in_src, in_skill_index, row->action_type(), in_target_type, row->target_team(),
                     in_is_for_use, in_range, in_range_circle);
}

util_skill_target::unit_list util_skill_target::find_target(team::team_type in_src_team, unit* in_src,
                                                            int32_t in_skill_index, int32_t in_action_type,
                                                            int32_t in_target_type, int32_t in_target_team,
                                                            bool in_is_for_use, float in_range,
                                                            float in_range_circle) const {
  // This comes before the MYSELF test, so a summon action yields no targets even when its target
  // type is MYSELF.
  if (in_action_type == T::SUMMON) return std::nullopt;
  if (in_target_type == T::MYSELF) return find_target_myself(in_src);
  // With range 5 and circle 2 the side query is asked with 7, so that units around a pick near the
  // edge can be in the list. A circle of 0 or less leaves the range as it is.
  const float reach = in_range_circle > 0.0f ? in_range + in_range_circle : in_range;
  const team::team_type searched = get_util_team(in_src_team, in_target_team);
  // Attack has its own candidate link and the other actions share one. If the chosen link is
  // unset, the other is not tried and the search gives nothing.
  const skill_target_links::side_query& query_side =
      in_action_type == T::ATTACK ? links().attack_candidates : links().other_candidates;
  if (searched == team::NONE || !query_side) return std::nullopt;
  auto candidates = query_side(searched, in_src, reach);
  if (!candidates || candidates->empty()) return std::nullopt;

  unit_skill_target_data query;
  query.skill_index_ = in_skill_index;
  query.src_ = in_src;
  query.target_list_ = std::move(*candidates);
  query.action_type_ = in_action_type;
  query.range_circle_ = in_range_circle;
  query.src_team_ = in_src_team;
  query.target_team_ = in_target_team;
  query.target_type_ = in_target_type;
  // The action test of the filter reads this flag to let a big monster's attack through skill
  // attack immunity.
  query.is_src_monster_big_kind_ = in_src != nullptr && (in_src->unit_type() == unit_enum::MONSTER_BIG ||
                                                         in_src->unit_type() == unit_enum::MONSTER_BIG_OBJ);
  const int32_t leader = in_src != nullptr && links().leader_index ? links().leader_index(*in_src) : -1;
  if (const auto desc = links().make_target_data ? links().make_target_data(in_target_type, in_target_team, leader)
                                                 : std::nullopt) {
    // The unit index names one hero or soldier kind; without it every hero would answer.
    query.unit_type_ = desc->unit_type;
    query.unit_index_ = desc->unit_index;
    query.unit_sub_type_ = desc->unit_sub_type;
    query.range_type_ = desc->range_type;
    query.pos_type_ = desc->pos_type;
    // Without a leader index the described fields are the whole filter, and the result leaves here
    // without select or the agro step. With one, the fields stay in the query and select goes on
    // by target type.
    if (desc->leader_index == -1) return find_target_units(query);
  }
  unit_list units = select(query);
  // in_is_for_use matters in this step alone: it tells a real use, which may change the state of
  // an agro unit, from a mere look at the targets.
  return util_agro_.get_agro_target_list(in_src, in_action_type, in_is_for_use, std::move(units));
}

util_skill_target::unit_list util_skill_target::select(unit_skill_target_data& io_query) const {
  unit_skill_target_data& q = io_query;
  // A type not named here goes on to select_one. narrow changes the query in place, so it has to
  // run before the loop that reads it. The find_target_all cases apply the action test but not the
  // type, range, position or side fields.
  switch (q.target_type_) {
    case T::ALL: return find_target_all(q, nullptr);
    case T::ALL_EXCEPT_ME: return find_target_all(q, q.src_);
    case T::GROUND: narrow(q, -1, -1, -1, GROUND); return find_target_units(q);
    case T::SKY: narrow(q, -1, -1, -1, SKY); return find_target_units(q);
    case T::GROUND_SHORT: narrow(q, -1, -1, SHORT, GROUND); return find_target_units(q);
    case T::ALL_LEFT: narrow(q, -1, -1, -1, -1, side::LEFT); return find_target_units(q);
    case T::ALL_RIGHT: narrow(q, -1, -1, -1, -1, side::RIGHT); return find_target_units(q);
    case T::GROUND_LEFT: narrow(q, -1, -1, -1, GROUND, side::LEFT); return find_target_units(q);
    case T::GROUND_RIGHT: narrow(q, -1, -1, -1, GROUND, side::RIGHT); return find_target_units(q);
    case T::SKY_LEFT: narrow(q, -1, -1, -1, SKY, side::LEFT); return find_target_units(q);
    case T::SKY_RIGHT: narrow(q, -1, -1, -1, SKY, side::RIGHT); return find_target_units(q);
    case T::SHORT_EXCEPT_SUMMON: narrow(q, -1, -1, SHORT, -1); return find_target_unit_except_summon(q);
    case T::ALL_EXCEPT_BOSS: return find_target_all_except_boss(q);
    case T::HERO_ALL_EXCEPT_DEFENSE: return find_target_hero_all_except_defense_type(q);
    case T::TWO: return find_target_units_using_count(q, 2);
    case T::SQUAD: q.is_in_squad_ = true; return find_target_units_using_count(q, SQUAD_COUNT);
    default: return select_one(q);
  }
}

util_skill_target::unit_list util_skill_target::select_one(unit_skill_target_data& io_query) const {
  unit_skill_target_data& q = io_query;
  // A case narrows the query, then find_target_one makes a single pick from it. ONE narrows
  // nothing, and a type found in neither switch gives no targets.
  switch (q.target_type_) {
    case T::ONE: break;
    case T::HERO_SHORT_ATTACK_ONE: narrow(q, unit_enum::HERO, HERO_SUB_ATTACK, SHORT, -1); break;
    case T::HERO_SUMMON_ONE: narrow(q, unit_enum::HERO, HERO_SUB_SUMMON, -1, -1); break;
    case T::SQUAD_ONE: q.is_in_squad_ = true; break;
    case T::SQUAD_HERO: q.is_in_squad_ = true; narrow(q, unit_enum::HERO, -1, -1, -1); break;
    case T::SKY_ONE: narrow(q, -1, -1, -1, SKY); break;
    case T::GROUND_ONE: narrow(q, -1, -1, -1, GROUND); break;
    case T::HERO_ONE: narrow(q, unit_enum::HERO, -1, -1, -1); break;
    default: return std::nullopt;
  }
  return find_target_one(q);
}

std::vector<unit*> util_skill_target::find_target_units(const unit_skill_target_data& in_query) {
  std::vector<unit*> result;
  for (unit* u : in_query.target_list_)
    if (filter::is_enable_target(u, in_query)) result.push_back(u);
  return result;
}

std::vector<unit*> util_skill_target::find_target_all(const unit_skill_target_data& in_query, const unit* in_except) {
  std::vector<unit*> result;
  // The null test is needed here, since the action test answers true for a null unit when the
  // action is not an attack.
  for (unit* u : in_query.target_list_)
    if (u != nullptr && u != in_except && filter::is_enable_target_using_action_type(u, in_query)) result.push_back(u);
  return result;
}

std::vector<unit*> util_skill_target::find_target_all_except_boss(const unit_skill_target_data& in_query) {
  std::vector<unit*> result;
  for (unit* u : in_query.target_list_)
    if (u != nullptr && !is_boss(*u) && filter::is_enable_target_using_action_type(u, in_query)) result.push_back(u);
  return result;
}

std::vector<unit*> util_skill_target::find_target_unit_except_summon(const unit_skill_target_data& in_query) {
  std::vector<unit*> result;
  for (unit* u : in_query.target_list_) {
    // The range and position tests below can read data() without a check, so units without data
    // have to be dropped first.
    if (u == nullptr || u->data() == nullptr || is_summon_kind(*u)) continue;
    if (filter::is_range_type(in_query.range_type_, *u) && filter::is_same_pos_type(in_query.pos_type_, *u) &&
        filter::is_in_side(*u, in_query) && filter::is_enable_target_using_action_type(u, in_query))
      result.push_back(u);
  }
  return result;
}

std::vector<unit*> util_skill_target::find_target_hero_all_except_defense_type(const unit_skill_target_data& in_query) {
  std::vector<unit*> result;
  for (unit* u : in_query.target_list_) {
    if (u == nullptr || u->data() == nullptr || u->unit_type() != unit_enum::HERO) continue;
    if (u->data()->unit_sub_type() != HERO_SUB_DEFENSE && filter::is_enable_target_using_action_type(u, in_query))
      result.push_back(u);
  }
  return result;
}

util_skill_target::unit_list util_skill_target::find_target_units_using_count(const unit_skill_target_data& in_query,
                                                                              int32_t in_count) {
  if (in_count <= 0) return std::nullopt;
  std::vector<unit*> result;
  for (unit* u : in_query.target_list_) {
    // The limit is tested before a unit is added: with a count of 2 and five matching candidates,
    // the first two in list order are returned. Fewer matches give a shorter list.
    if (static_cast<int32_t>(result.size()) >= in_count) break;
    if (filter::is_enable_target(u, in_query)) result.push_back(u);
  }
  return result;
}

util_skill_target::unit_list util_skill_target::find_target_one(const unit_skill_target_data& in_query) const {
  const int32_t action = in_query.action_type_;
  if (in_query.target_list_.empty() || !ns_skill::skill_mgr::is_target_need(action)) return std::nullopt;
  // The tactics actions follow the skill actions one up (SKILL_ATTACK 1 .. DEBUFF 4).
  const int32_t tactics_action = action + 1;
  std::optional<std::vector<unit*>> narrowed;
  if (in_query.src_ != nullptr && links().tactics_find)
    narrowed = links().tactics_find(*in_query.src_, in_query.target_list_, tactics_action, in_query.is_in_squad_);
  // One unit left by tactics is the pick, and the choice by action is skipped. Several units are
  // passed on to that choice, and an empty or absent answer falls back to the full candidate list.
  if (narrowed && narrowed->size() == 1) return find_target_using_range_circle(narrowed->front(), in_query);
  const bool use_narrowed = narrowed && !narrowed->empty();
  return find_target_using_range_circle(
      find_target_one_normal(in_query, use_narrowed ? *narrowed : in_query.target_list_), in_query);
}

unit* util_skill_target::find_target_one_normal(const unit_skill_target_data& in_query,
                                                const std::vector<unit*>& in_list) const {
  // The action selects the helper that makes the pick. An action outside these four gives null,
  // which the circle step turns into no targets.
  switch (in_query.action_type_) {
    case T::ATTACK: return util_attack_.find_target_one(in_query, in_list);
    case T::HEAL: return util_heal_.find_target_one(in_query, in_list);
    case T::BUFF: return util_buff_.find_target_one(in_query, in_list);
    case T::DEBUFF: return util_debuff_.find_target_one(in_query, in_list);
    default: return nullptr;
  }
}

util_skill_target::unit_list util_skill_target::find_target_using_range_circle(unit* in_pick,
                                                                               const unit_skill_target_data& in_query) {
  if (in_pick == nullptr) return std::nullopt;
  // The pick stays first and the units around it follow in candidate order. They come from the
  // full target_list_, not from the list narrowed by tactics.
  std::vector<unit*> result{in_pick};
  if (in_query.range_circle_ <= 0.0f) return result;
  // Comparing squares avoids a square root. With circle 3 the limit is 9: offsets 2 and 2 give 8
  // and the unit joins, offsets 3 and 1 give 10 and it does not.
  const float radius_sq = in_query.range_circle_ * in_query.range_circle_;
  for (unit* u : in_query.target_list_) {
    if (u == nullptr || u == in_pick) continue;
    const float dx = u->x() - in_pick->x();
    const float dy = u->y() - in_pick->y();
    if (dx * dx + dy * dy <= radius_sq) result.push_back(u);
  }
  return result;
}

}  // namespace ns_unit
