#pragma once
// How an active skill acts: its object file, action, object, trigger and show
// kinds, target team, buff, probability rule and knock-back distance.
#include <cstdint>
#include <string>

#include "combat/skill_json_data.h"

namespace ns_skill {

class skill_active_data {
 public:
  skill_active_data() = default;
  skill_active_data(const skill_active_data&) = default;
  skill_active_data& operator=(const skill_active_data&) = default;

  // Every key into its field; the probability is independent only for "p_i" 1.
  void load(const json_active_data& in_data);

  int32_t index() const { return index_; }
  const std::string& filename() const { return filename_; }
  int32_t action_type() const { return action_type_; }
  int32_t object_type() const { return object_type_; }
  int32_t trigger_type() const { return trigger_type_; }
  int32_t show_type() const { return show_type_; }
  int32_t target_team() const { return target_team_; }
  int32_t buff_index() const { return buff_index_; }
  bool is_prob_independent() const { return is_prob_independent_; }
  float knock_back_distance() const { return knock_back_distance_; }

 private:
  int32_t index_ = -1;
  std::string filename_;
  int32_t action_type_ = -1;
  int32_t object_type_ = -1;
  int32_t trigger_type_ = -1;
  int32_t show_type_ = -1;
  int32_t target_team_ = -1;
  int32_t buff_index_ = -1;
  bool is_prob_independent_ = false;
  float knock_back_distance_ = 0.0f;
};

}  // namespace ns_skill
