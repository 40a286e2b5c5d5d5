/*
 * Holds three skills that replace parts of the common active-skill behaviour. The berserker's
 * skill runs the usual use and then applies a bleeding ability to its owner. Robin's skill skips
 * the usual use and sends projectiles from each position at each valid target. The tower skill
 * changes only the question of whether it may be used, ending in a random roll. Positions, floor
 * data and the team ratio come through unit_skill_links, whose functions may be unset; each caller
 * has a fallback for that.
 */
#include "combat/unit_skill_bleeding_volley_floor.h"

#include "abilities/ability_container.h"
#include "abilities/ability_stat_data.h"
#include "combat/skill_effect_data.h"
#include "combat/skill_mgr.h"
#include "combat/unit_skill_links.h"
#include "combat/util_ability_use.h"
#include "combat/util_attack.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_target_data.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;
using idx = ns_skill::skill_enum::index;
constexpr float BLEEDING_PROB = 0.5f;
constexpr float BLEEDING_RANGE = 5.0f;

int32_t index_of(idx in_skill) { return static_cast<int32_t>(in_skill); }

// Without a scene manager the answer is NONE, so the tower skill is refused instead of reading a
// null pointer.
int current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_scene_index() : ns_scene::scene_enum::NONE;
}

}  // namespace

// --- berserker bleeding -----------------------------------------------------------------

unit_skill_berserker_bleeding::unit_skill_berserker_bleeding(unit* in_unit)
    : unit_skill_active(in_unit, index_of(idx::BERSERKER_BLEEDING)) {}

int unit_skill_berserker_bleeding::use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                                             std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data,
                                             int32_t in_target_type) {
  if (unit_ == nullptr) return 0;
  // The result of the common use is not looked at: the bleeding follows and 1 is returned either
  // way.
  unit_skill_plain::use_skill(in_targets, in_need_notice, std::move(in_skill_effect_data), in_target_type);
  use_bleeding();
  return 1;
}

void unit_skill_berserker_bleeding::use_bleeding() {
  const ns_ability::ability_container* abilities = owner_abilities();
  if (abilities == nullptr || unit_->data() == nullptr) return;
  const unit_skill_data& own = unit_->data()->skill_data();
  // The ability adds to the skill's duration: 4 in the skill data and a ratio of 2 give 6.
  const float duration =
      own.duration + abilities->get_ratio(ab::BLEEDING_DURATION_SEC_ADD_WHEN_SKILL_BERSERKER_BLEEDING, true);
  // Built anew on every use from the owner's skill data, so changes to the ratio, cooltime or
  // duration count from the next use on.
  const ns_ability::ability_stat_data bleeding(ab::SKILL_BLEEDING, own.ratio, BLEEDING_PROB, own.cooltime, duration,
                                               BLEEDING_RANGE, -1.0f, ns_skill::skill_enum::ALL, -1);
  util_ability_use::instance().use_ability(unit_, &bleeding);
}

// --- Robin's volley ---------------------------------------------------------------------

unit_skill_unique_soldier_robin::unit_skill_unique_soldier_robin(unit* in_unit)
    : unit_skill_active(in_unit, index_of(idx::UNIQUE_SOLDIER_ROBIN)) {}

int unit_skill_unique_soldier_robin::use_skill(const std::vector<unit*>* in_targets, bool,
                                               std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data,
                                               int32_t) {
  // Everything that could prevent the volley is checked before the first projectile, so a return
  // of 0 means none was sent.
  if (!in_skill_effect_data || in_targets == nullptr || unit_ == nullptr || in_targets->empty()) return 0;
  if (unit_->data() == nullptr || unit_->data()->bullet_info_list().empty()) return 0;
  const unit_skill_links& links = unit_skill_links::instance();
  const std::vector<engine::vec2> positions =
      links.skill_bullet_pos_list ? links.skill_bullet_pos_list(*unit_) : std::vector<engine::vec2>{};
  const auto row = ns_skill::skill_mgr::get_data(in_skill_effect_data->skill_index());
  if (positions.empty() || !row) return 0;
  // One object is reused for all projectiles, so any field that differs between them must be set
  // again in the inner loop.
  make_bullet_args args;
  args.from = unit_;
  args.bullet_index = static_cast<int32_t>(unit_->data()->bullet_info_list().front().bullet_index());
  args.attack = in_skill_effect_data->skill_attack();
  // Carries only the part above the plain attack: a ratio of 1.5 becomes 0.5.
  args.damage_add_ratio = in_skill_effect_data->ratio() - 1.0f;
  args.is_skill_attack = true;
  int32_t made = 0;
  for (unit* target : *in_targets) {
    if (target == nullptr || target == unit_ || !unit_target_data(target).is_valid()) continue;
    args.target = target;
    for (size_t j = 0; j < positions.size(); ++j) {
      const bool is_first = j == 0;
      args.use_hurt_ani = is_first;
      // Only the first projectile at each target pushes it back and plays the hurt animation; the
      // others must reset the distance to 0 because args still holds the earlier value.
      args.knock_back_distance = is_first ? row->knock_back_distance() : 0.0f;
      // Follows the number made, not the place in the list, so when the first target is skipped
      // the next valid one becomes the main target.
      args.is_main_target = made == 0;
      // Counts on across targets: two targets and three positions give the frames 0 to 5.
      args.delay_frame = made;
      args.bullet_pos = positions[j];
      util_attack::instance().make_bullet(args);
      ++made;
    }
  }
  return 1;
}

// --- the infinity tower's floor pass ----------------------------------------------------

unit_skill_stage_pass_infinity_tower::unit_skill_stage_pass_infinity_tower(unit* in_unit)
    : unit_skill_active(in_unit, index_of(idx::STAGE_PASS_INFINITY_TOWER)) {}

// Asking has a side effect although the method is const: each call that gets past the first checks
// uses up one skill count.
bool unit_skill_stage_pass_infinity_tower::is_enable_use() const {
  if (current_scene() != ns_scene::scene_enum::INFINITY_TOWER || unit_ == nullptr) return false;
  unit_data* record = unit_->data();
  if (unit_->team() != ns_team::team_enum::MY_TEAM || record == nullptr || !record->has_enough_skill_count())
    return false;
  // The count rises before the floor check and the roll, so a refusal by either still costs one.
  record->set_use_skill_count(record->use_skill_count() + 1);
  if (owner_abilities() == nullptr) return false;
  const unit_skill_links& links = unit_skill_links::instance();
  const std::optional<tower_floor_info> floor =
      links.infinity_tower_floor ? links.infinity_tower_floor() : std::nullopt;
  // The current floor must lie below the best one: with a best of 10, floor 9 may pass and floor
  // 10 may not. Boss floors are refused, as is missing floor data.
  if (!floor || floor->current_lv >= floor->best_lv || floor->is_boss_floor) return false;
  return roll();
}

bool unit_skill_stage_pass_infinity_tower::roll() const {
  // Reads the owner's record and abilities unchecked, so it may only run after the checks in
  // is_enable_use.
  float prob = unit_->data()->skill_data().probability + owner_abilities()->get_ratio(ab::SKILL_PROB_ADD, true);
  const unit_skill_links& links = unit_skill_links::instance();
  const float team_add = links.team_ability_ratio
                             ? links.team_ability_ratio(ns_scene::scene_enum::INFINITY_TOWER,
                                                        ns_team::team_enum::MY_TEAM, unit_enum::TEAM,
                                                        ab::SKILL_CARIB_PROB_ADD)
                             : 0.0f;
  // A negative team ratio is ignored instead of lowering the chance: 0.2 from the skill, 0.1 from
  // abilities and 0.05 from the team give 0.35.
  if (team_add > 0.0f) prob += team_add;
  return util_mgr::instance().is_random_prob_ok(prob);
}

}  // namespace ns_unit
