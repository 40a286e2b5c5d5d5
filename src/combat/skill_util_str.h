#pragma once
// The texts about a skill: its name, its description with the numbers
// filled in, and the lines describing cooldown, chance, range, target and
// the stat shares of summoned units.
#include <cstdint>
#include <optional>
#include <string>

#include "combat/skill_data.h"

namespace ns_skill {

// The numbers a skill description shows, named so they cannot be swapped.
struct skill_desc_values {
  float ratio = 0.0f;
  float prob = 0.0f;
  float cooltime = 0.0f;
  float duration = 0.0f;
  float range = 0.0f;
  float range_circle = 0.0f;
  int32_t target_type = -1;
  int32_t skill_attack = 0;
  bool use_brief = false;
  bool is_remove_enable = false;
};

// The unit a summoning skill makes.
struct summoned_unit {
  int32_t unit_type = -1;
  int32_t unit_index = -1;
};

class util_str {
 public:
  static constexpr const char* TAG = "ns_skill.util_str";

  std::string str_name(int32_t in_skill_index) const;
  std::string str_desc(int32_t in_skill_index, const skill_desc_values& in_values) const;
  std::string str_desc_using_data(const skill_data* in_skill_data, const skill_desc_values& in_values) const;
  std::string str_ratio(int32_t in_skill_index, float in_ratio) const;
  std::string str_value(int32_t in_skill_index, int32_t in_skill_attack, float in_ratio) const;
  std::string str_prob(float in_prob) const;
  std::string str_cooltime(float in_cooltime) const;
  std::string str_range(float in_range) const;
  std::string str_range_circle(int32_t in_target_type, float in_range_circle) const;
  std::string str_target_type(const skill_data* in_skill_data, int32_t in_target_type) const;
  std::string str_target_type(int32_t in_target_type, int32_t in_target_team) const;
  bool check_add_range_type2(float in_range, float in_range_circle, std::string& io_text) const;
  bool check_add_prob_independent(int32_t in_skill_index, float in_prob, std::string& io_text) const;
  static std::optional<summoned_unit> get_unit_local_data(int32_t in_skill_index);
  std::string str_ratio_summon(int32_t in_skill_index) const;
  std::string str_ratio_summon(int32_t in_unit_type, int32_t in_unit_index) const;
  std::string str_desc_skill_hero(int32_t) const { return {}; }

 private:
  static std::string str_decimal(float in_value);
  static std::string str_percent(float in_value);
  static std::string str_named_unit(int32_t in_target_type);
};

}  // namespace ns_skill
