#pragma once
// Which units one skill use reaches, in which order: candidates of the
// chosen side in reach, a query built from the target type (and the
// team-wide description of it), the branch of the target type (filters,
// counts, one pick with tactics and circle), then the agro reaction.
// Stateless between calls; every draw and order follows the side lists.
#include <cstdint>
#include <optional>
#include <vector>

#include "combat/unit_skill_target_data.h"
#include "combat/util_skill_target_agro.h"
#include "combat/util_skill_target_type.h"

namespace ns_unit {

class util_skill_target {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_target";
  using unit_list = std::optional<std::vector<unit*>>;
  static util_skill_target& instance();

  unit_list find_target(ns_team::team_enum::team_type in_src_team, unit* in_src, int32_t in_skill_index,
                        int32_t in_action_type, int32_t in_target_type, int32_t in_target_team, bool in_is_for_use,
                        float in_range, float in_range_circle) const;
  // The source's side and the skill's action and target team; nothing without source or skill row.
  unit_list find_target_using_index(int32_t in_skill_index, unit* in_src, int32_t in_target_type, bool in_is_for_use,
                                    float in_range, float in_range_circle) const;
  static unit_list find_target_myself(unit* in_src);
  // The side whose units are searched; NONE for a source side other than the two.
  static ns_team::team_enum::team_type get_util_team(ns_team::team_enum::team_type in_src_team,
                                                     int32_t in_target_team);

 private:
  util_skill_target() = default;
  unit_list select(unit_skill_target_data& io_query) const;
  unit_list select_one(unit_skill_target_data& io_query) const;
  static std::vector<unit*> find_target_units(const unit_skill_target_data& in_query);
  static std::vector<unit*> find_target_all(const unit_skill_target_data& in_query, const unit* in_except);
  static std::vector<unit*> find_target_all_except_boss(const unit_skill_target_data& in_query);
  static std::vector<unit*> find_target_unit_except_summon(const unit_skill_target_data& in_query);
  static std::vector<unit*> find_target_hero_all_except_defense_type(const unit_skill_target_data& in_query);
  static unit_list find_target_units_using_count(const unit_skill_target_data& in_query, int32_t in_count);
  unit_list find_target_one(const unit_skill_target_data& in_query) const;
  unit* find_target_one_normal(const unit_skill_target_data& in_query, const std::vector<unit*>& in_list) const;
  static unit_list find_target_using_range_circle(unit* in_pick, const unit_skill_target_data& in_query);

  util_skill_target_agro util_agro_;
  util_skill_target_attack util_attack_;
  util_skill_target_heal util_heal_;
  util_skill_target_buff util_buff_;
  util_skill_target_debuff util_debuff_;
};

}  // namespace ns_unit
