/*
 * Runs a sub-weapon carried by a unit: init binds the unit, settings and model, ready_skill looks
 * for targets, and use_skill fires at those found. The attack variant keeps its targets in
 * target_list_ between the two steps, so find_target has to succeed before use_skill can shoot.
 */
#include "combat/equipment_sub_item.h"

#include "combat/util_attack.h"
#include "combat/util_skill_target.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "units/unit_stat.h"

namespace ns_equipment_sub {

bool equipment_sub_item::init(ns_unit::unit* in_unit, const equipment_sub_setting& in_setting,
                              std::shared_ptr<equipment_sub_data> in_data) {
  if (in_unit == nullptr || !in_data || in_setting.target_type == -1) return false;
  unit_ = in_unit;
  setting_ = in_setting;
  data_ = std::move(in_data);
  // A repeated init replaces the unit, settings and data but keeps the existing model, so the
  // listeners are not added twice.
  if (!model_.has_model() && model_.init(owner())) {
    util_mgr::instance().reset_mesh_renderer_setting(owner()->get_component<engine::mesh_renderer>());
    listen(model_.event_skill, this, &equipment_sub_item::onSkill);
    listen(model_.event_skill_ani_end, this, &equipment_sub_item::onSkillAniEnd);
  }
  return true;
}

void equipment_sub_item::show() {
  owner()->set_active(true);
  reset();
  start_model();
}

void equipment_sub_item::hide() {
  stop();
  owner()->set_active(false);
}

void equipment_sub_item::start_model() {
  model_.resume();
  model_.ani_normal();
}

// True means a target was found, whatever use_skill returns. If the skill animation starts,
// nothing is fired here; otherwise the shot happens at once and the model goes back to its normal
// animation.
bool equipment_sub_item::ready_skill() {
  if (!find_target()) return false;
  if (model_.ani_skill()) return true;
  use_skill();
  model_.ani_normal();
  return true;
}

bool equipment_sub_attack::init(ns_unit::unit* in_unit, const equipment_sub_setting& in_setting,
                                std::shared_ptr<equipment_sub_data> in_data) {
  equipment_sub_setting attack = in_setting;
  // Stores only the part above 1, because use_skill adds it to damage_add_ratio: a ratio of 1.5
  // becomes 0.5, and with an add ratio of 0.2 the bullet gets 0.7.
  attack.ratio = in_setting.ratio - 1.0f;
  return equipment_sub_item::init(in_unit, attack, std::move(in_data));
}

bool equipment_sub_attack::find_target() {
  // Cleared first, so a failed search leaves no targets from the last one.
  target_list_.clear();
  ns_unit::unit* owner_unit = unit_.get();
  if (owner_unit == nullptr) return false;
  const auto found = ns_unit::util_skill_target::instance().find_target(
      static_cast<ns_team::team_enum::team_type>(owner_unit->team_for_find_target()), owner_unit, -1,
      ns_skill::skill_enum::ATTACK, setting_.target_type, ns_team::team_enum::ENEMY_TEAM, true, setting_.range,
      setting_.range_circle);
  if (!found) return false;
  for (ns_unit::unit* target : *found) target_list_.emplace_back(target);
  return !target_list_.empty();
}

bool equipment_sub_attack::use_skill() {
  ns_unit::unit* from = unit_.get();
  if (from == nullptr || from->stat() == nullptr || !data_ || data_->bullet_info_list().empty() ||
      target_list_.empty() || !model_.has_model())
    return false;
  const std::vector<engine::vec2> positions = model_.get_bullet_pos_list();
  if (positions.empty()) return false;
  const auto& bullets = data_->bullet_info_list();
  ns_unit::make_bullet_args args;
  args.from = from;
  args.attack = from->stat()->attack();
  args.critical_ratio = from->stat()->critical_ratio();
  args.damage_add_ratio = setting_.damage_add_ratio + setting_.ratio;
  args.is_sub_attack = true;
  int32_t volley = 0;
  for (size_t i = 0; i < target_list_.size(); ++i) {
    ns_unit::unit* target = target_list_[i].get();
    // Targets may have died or vanished since the search; they are skipped without using up a
    // delay frame.
    if (target == nullptr || target->is_dead()) continue;
    args.target = target;
    args.is_main_target = i == 0;
    for (size_t b = 0; b < positions.size(); ++b) {
      // Positions beyond the bullet list reuse its first entry, which exists because an empty list
      // was refused above.
      args.bullet_index = bullets[b < bullets.size() ? b : 0].bullet_index();
      args.bullet_pos = positions[b];
      // The count runs on across targets: two targets and three positions give delays 0 to 5, so
      // no two bullets share a frame.
      args.delay_frame = volley++;
      ns_unit::util_attack::instance().make_bullet(args);
    }
  }
  return true;
}

}  // namespace ns_equipment_sub
