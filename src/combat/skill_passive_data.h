#pragma once
// The ability a passive skill carries.
#include <cstdint>

#include "combat/skill_json_data.h"

namespace ns_skill {

class skill_passive_data {
 public:
  skill_passive_data() = default;
  explicit skill_passive_data(const json_passive_data& in_data) : index_(in_data.i), ability_index_(in_data.a_i) {}
  skill_passive_data(const skill_passive_data&) = default;
  skill_passive_data& operator=(const skill_passive_data&) = default;

  int32_t index() const { return index_; }
  int32_t ability_index() const { return ability_index_; }
  // Answered by the ability rules of the carried ability.
  bool is_prob_independent() const;

 private:
  int32_t index_ = -1;
  int32_t ability_index_ = -1;
};

}  // namespace ns_skill
