/*
 * Answers questions about a skill from two sources: fixed sets of skill indexes written here, and
 * the row in the skill table. Where a question uses both, a skill without a row gets false even if
 * its index is in the set. Rows are looked up on each call and nothing is stored in between.
 */
#include "combat/skill_mgr.h"

#include "abilities/ability_mgr.h"
#include "combat/skill_local_data.h"

namespace ns_skill {

namespace {
using idx = skill_enum::index;
// Compares as integers, so an index outside the enum is simply unequal.
constexpr bool is_index(int32_t in_skill_index, idx in_value) { return in_skill_index == static_cast<int32_t>(in_value); }
}  // namespace

skill_mgr& skill_mgr::instance() {
  static skill_mgr mgr;
  return mgr;
}

std::shared_ptr<skill_data> skill_mgr::get_data(int32_t in_skill_index) {
  return local_data::instance().get_data_using_index(in_skill_index);
}

bool skill_mgr::is_active_but_passive(int32_t in_skill_index, bool in_is_include_stage_pass) {
  // Decided by the caller's flag alone; the four skills below ignore the flag.
  if (is_index(in_skill_index, idx::STAGE_PASS_INFINITY_TOWER)) return in_is_include_stage_pass;
  return is_index(in_skill_index, idx::AGRO_SKILL_ATK) || is_index(in_skill_index, idx::REVIVAL_ONE_AND_DEAD) ||
         is_index(in_skill_index, idx::AGRO_SKILL_ATK_SQUAD) ||
         is_index(in_skill_index, idx::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST);
}

bool skill_mgr::is_active_skill(const skill_data* in_skill_data) {
  return in_skill_data != nullptr && in_skill_data->use_type() == skill_enum::use_type::ACTIVE;
}

// The temporary shared pointer lives to the end of the expression, so the raw pointer holds during
// the call.
bool skill_mgr::is_active_skill(int32_t in_skill_index) { return is_active_skill(get_data(in_skill_index).get()); }

bool skill_mgr::is_use_one_time(int32_t in_skill_index) {
  return get_data(in_skill_index) &&
         (is_index(in_skill_index, idx::REVIVAL_ONE) || is_index(in_skill_index, idx::STAGE_PASS_INFINITY_TOWER));
}

bool skill_mgr::is_percent_ratio(int32_t in_skill_index) {
  const auto row = get_data(in_skill_index);
  if (!row) return false;
  // A passive skill with an ability follows that ability. With ability index -1 it falls through
  // to the fixed set below, as active skills do.
  if (row->use_type() == skill_enum::use_type::PASSIVE && row->ability_index() != -1)
    return ns_ability::ability_mgr::is_percent_ratio(row->ability_index());
  // Percent is the rule and these four are the exceptions, so a new skill with a plain ratio must
  // be added here.
  return !(is_index(in_skill_index, idx::AGRO_SKILL_ATK) || is_index(in_skill_index, idx::WIND_PRESSURE) ||
           is_index(in_skill_index, idx::AGRO_SKILL_ATK_SQUAD) || is_index(in_skill_index, idx::CURSE));
}

bool skill_mgr::has_action(int32_t in_skill_index, skill_enum::action_type in_action) {
  const auto row = get_data(in_skill_index);
  return row && row->action_type() == in_action;
}

bool skill_mgr::is_target_need(int32_t in_action_type) {
  return in_action_type == skill_enum::ATTACK || in_action_type == skill_enum::HEAL ||
         in_action_type == skill_enum::BUFF || in_action_type == skill_enum::DEBUFF;
}

bool skill_mgr::is_multi_skill(int32_t in_skill_index) {
  // The index test runs first, so the table is searched only for this one skill.
  return is_index(in_skill_index, idx::BERSERKER_BLEEDING) && get_data(in_skill_index);
}

bool skill_mgr::is_range_circle_need(int32_t in_skill_index) {
  return is_index(in_skill_index, idx::MAKE_GHOST) && get_data(in_skill_index);
}

bool skill_mgr::is_direct_start(int32_t in_skill_index) {
  // The parentheses matter: && binds tighter than ||, so without them the first skill would pass
  // without a row.
  return (is_index(in_skill_index, idx::AGRO_SKILL_ATK) || is_index(in_skill_index, idx::AGRO_SKILL_ATK_SQUAD)) &&
         get_data(in_skill_index);
}

bool skill_mgr::is_prob_independant(int32_t in_skill_index) {
  const auto row = get_data(in_skill_index);
  return row && row->is_prob_independent();
}

}  // namespace ns_skill
