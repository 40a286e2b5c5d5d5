#pragma once
// The load checks of ability numbers, range rows and table rows, and the
// repair of held numbers. They never log; true means unusable (or, for the
// repair, changed) and the caller drops or acts.
#include <cstdint>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/ability_paired_data.h"

namespace ns_ability {

class util_exception {
 public:
  static constexpr std::string_view TAG = "ability.util_exception";

  // The rules every ability obeys whatever holds its numbers.
  bool check_exception(int32_t in_ability_index, int32_t in_target_type, int32_t in_skill_index,
                       float in_cooltime, float in_range_circle) const;
  // Fixed numbers.
  bool check_exception(const ability_stat_data* in_data, int32_t in_skill_index) const;
  // A range row (its level-up rule is not checked).
  bool check_exception(const ability_stat_minmax_default_data* in_data, int32_t in_skill_index) const;
  // Pulls held numbers back into their row's ranges; true when something changed.
  bool check_exception(ability_stat_data* io_data, const ability_stat_minmax_default_data* in_row) const;
  // A team-wide row whose base is missing or itself team-wide.
  bool check_exception(const ability_data* in_row) const;

 private:
  bool check_skill_rule(int32_t in_ability_index, float in_cooltime) const;
  bool check_common_numbers(int32_t in_index, float in_duration, float in_cooltime, float in_range_circle) const;
};

}  // namespace ns_ability
