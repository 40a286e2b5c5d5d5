/*
 * Decides whether one candidate fits a target query. is_enable_target joins the field tests with
 * the action test and stops at the first failure, while target loops can also call single tests on
 * their own. A type, index, sub type, range or position field of -1 matches any unit. The
 * position, range and squad tests read the target's data() without a check, so the caller must
 * first rule out a unit without data.
 */
#include "combat/util_skill_target_filter.h"

#include "abilities/ability_enum.h"
#include "units/unit.h"

namespace ns_unit {

namespace {
using side = ns_skill::skill_enum::target_side;
using pos = unit_enum::pos_type;
}  // namespace

bool util_skill_target_filter::is_enable_target(unit* in_target, const unit_skill_target_data& in_query) {
  if (in_target == nullptr || in_target->data() == nullptr) return false;
  const unit& target = *in_target;
  if (in_query.unit_type_ != -1 && in_query.unit_type_ != target.unit_type()) return false;
  if (in_query.unit_index_ != -1 && in_query.unit_index_ != target.index()) return false;
  if (!is_proper_unit_sub_type(target, in_query.unit_sub_type_)) return false;
  if (!is_range_type(in_query.range_type_, target) || !is_same_pos_type(in_query.pos_type_, target)) return false;
  if (in_query.is_in_squad_ && !is_same_squad(in_query.src_, target)) return false;
  return is_in_side(target, in_query) && is_enable_target_using_action_type(in_target, in_query);
}

bool util_skill_target_filter::is_enable_target_using_action_type(unit* in_target,
                                                                   const unit_skill_target_data& in_query) {
  // Actions other than attack pass without a look at the unit, even a null one.
  if (in_query.action_type_ != ns_skill::skill_enum::ATTACK) return true;
  if (in_target == nullptr || in_target->brain() == nullptr || in_target->brain()->ability_data() == nullptr)
    return false;
  const bool immune =
      in_target->brain()->ability_data()->get_ratio(ns_ability::ability_enum::SKILL_ATTACK_IMMUNITY, true) > 0.0f;
  // Immunity above 0 stops an attack unless the source is a big monster. Where it does not stop
  // it, is_hurt_enable has the last word.
  if (in_query.is_src_monster_big_kind_ || !immune) return in_target->is_hurt_enable();
  return false;
}

bool util_skill_target_filter::is_proper_unit_sub_type(const unit& in_unit, int32_t in_sub_type) {
  return in_sub_type == -1 || (in_unit.data() != nullptr && in_unit.data()->unit_sub_type() == in_sub_type);
}

bool util_skill_target_filter::is_in_side(const unit& in_target, const unit_skill_target_data& in_query) {
  if (in_query.src_ == nullptr) return true;
  switch (in_query.target_side_) {
    // Equal x counts for both sides: with source and target at 10, LEFT and RIGHT both pass.
    case side::LEFT: return in_target.x() <= in_query.src_->x();
    case side::RIGHT: return in_target.x() >= in_query.src_->x();
    default: return true;
  }
}

bool util_skill_target_filter::is_same_pos_type(int32_t in_pos_type, const unit& in_target) {
  if (in_pos_type == -1) return true;
  const pos mine = static_cast<pos>(in_pos_type);
  const pos theirs = in_target.data()->pos_type();
  // GROUND_AND_SKY in the query or on the unit matches any position, so a GROUND query accepts a
  // GROUND_AND_SKY unit but not a SKY one.
  return mine == theirs || mine == pos::GROUND_AND_SKY || theirs == pos::GROUND_AND_SKY;
}

bool util_skill_target_filter::is_same_squad(const unit* in_src, const unit& in_target) {
  // A squad query without a source, or with a source without data, matches nobody.
  return in_src != nullptr && in_src->data() != nullptr && in_src->data()->squad_id_ == in_target.data()->squad_id_;
}

bool util_skill_target_filter::is_range_type(int32_t in_range_type, const unit& in_target) {
  return in_range_type == -1 || static_cast<int32_t>(in_target.data()->range_type()) == in_range_type;
}

}  // namespace ns_unit
