#pragma once
// The consistency check of a unit's skill parameters, run for every unit row.
#include <cstdint>

namespace ns_skill {

class util_exception {
 public:
  static constexpr const char* TAG = "ns_skill.util_exception";
  // True when the parameters form an inconsistent skill.
  bool check_exception(int32_t in_skill_index, float in_ratio, float in_prob, float in_cooltime,
                       int32_t in_target_type, float in_range_circle) const;

 private:
  static bool check_active(int32_t in_skill_index, int32_t in_target_team, int32_t in_action_type, float in_cooltime,
                           int32_t in_target_type, float in_range_circle);
};

}  // namespace ns_skill
