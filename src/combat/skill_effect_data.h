/*
 * Carries the values of one skill use as plain data, with only the damage-over-time record held
 * through a shared pointer. The constructor sets every field at once; some fields also have
 * setters, while the others change only through clone() or assignment. No setter checks its value,
 * so ranges are up to the caller.
 */
#pragma once
// One use of a skill as it travels through the battle: strength, duration,
// chance, buff, damage-over-time source, fixed damage, the user's attack
// values and the reach. A clone owns its own damage-over-time record.
#include <cstdint>
#include <memory>

#include "frame/battle_enums.h"
#include "units/hurt_dps_data.h"

namespace ns_skill {

// Copy construction and assignment share the damage-over-time record; use clone() where the two
// uses must not affect each other.
class skill_effect_data {
 public:
  skill_effect_data() = default;
  skill_effect_data(int32_t in_skill_index, ns_buff::buff_enum::index in_buff_index,
                    std::shared_ptr<ns_unit::hurt_dps_data> in_dps_data, int32_t in_damage,
                    bool in_is_enable_knock_back, int32_t in_attack, int32_t in_skill_attack, float in_duration,
                    float in_ratio, float in_probability, float in_critical_ratio, float in_range,
                    float in_range_circle, bool in_is_enable_dodge);

  // Every field of the source, with a damage-over-time record of its own; false without source.
  bool clone(const skill_effect_data* in_src);

  int32_t skill_index() const { return skill_index_; }
  void set_skill_index(int32_t in_value) { skill_index_ = in_value; }
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  float range() const { return range_; }
  void set_range(float in_value) { range_ = in_value; }
  float range_circle() const { return range_circle_; }
  void set_range_circle(float in_value) { range_circle_ = in_value; }
  bool is_enable_knock_back() const { return is_enable_knock_back_; }
  void set_is_enable_knock_back(bool in_value) { is_enable_knock_back_ = in_value; }

  ns_buff::buff_enum::index buff_index() const { return buff_index_; }
  // Null when the use has no record. The pointer is only lent: a clone() into this object drops
  // its hold on the old record, which may end it.
  const ns_unit::hurt_dps_data* dps_data() const { return dps_data_.get(); }
  int32_t damage() const { return damage_; }
  int32_t attack() const { return attack_; }
  int32_t skill_attack() const { return skill_attack_; }
  float critical_ratio() const { return critical_ratio_; }
  bool is_enable_dodge() const { return is_enable_dodge_; }

 private:
  // Null in, null out, so a use without a record clones to one without.
  static std::shared_ptr<ns_unit::hurt_dps_data> clone_dps_data(const ns_unit::hurt_dps_data* in_src);

  int32_t skill_index_ = -1;
  float duration_ = 0.0f;
  float ratio_ = 0.0f;
  float probability_ = 0.0f;
  ns_buff::buff_enum::index buff_index_ = ns_buff::buff_enum::NONE;
  // Comes from the constructor's caller, so the record can have other holders until clone()
  // replaces it.
  std::shared_ptr<ns_unit::hurt_dps_data> dps_data_;
  int32_t damage_ = 0;
  // On by default, as is dodge; dodge has no setter, so only the constructor or a copy turns it
  // off.
  bool is_enable_knock_back_ = true;
  int32_t attack_ = 0;
  int32_t skill_attack_ = 0;
  float critical_ratio_ = 0.0f;
  bool is_enable_dodge_ = true;
  // Both reach values start at -1, so an unset reach differs from a reach of 0.
  float range_ = -1.0f;
  float range_circle_ = -1.0f;
};

}  // namespace ns_skill
