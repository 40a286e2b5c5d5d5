#pragma once
// The share of its summoner's stats that a summoned monster receives, held
// in protected values. Reads of a tampered holder give 0; writes to it are ignored.
#include "frame/encrypt_obj.h"

namespace ns_unit {

class stat_summoner_data {
 public:
  stat_summoner_data(float in_attack, float in_defense, float in_skill_attack, float in_skill_defense, float in_hp);
  stat_summoner_data(const stat_summoner_data& in_src) = default;
  stat_summoner_data& operator=(const stat_summoner_data& in_src) = default;

  float attack_ratio() const { return attack_ratio_e_.get_value(); }
  void set_attack_ratio(float in_value) { attack_ratio_e_.set_value(in_value, true); }
  float defense_ratio() const { return defense_ratio_e_.get_value(); }
  void set_defense_ratio(float in_value) { defense_ratio_e_.set_value(in_value, true); }
  float skill_attack_ratio() const { return skill_attack_ratio_e_.get_value(); }
  void set_skill_attack_ratio(float in_value) { skill_attack_ratio_e_.set_value(in_value, true); }
  float skill_defense_ratio() const { return skill_defense_ratio_e_.get_value(); }
  void set_skill_defense_ratio(float in_value) { skill_defense_ratio_e_.set_value(in_value, true); }
  float hp_ratio() const { return hp_ratio_e_.get_value(); }
  void set_hp_ratio(float in_value) { hp_ratio_e_.set_value(in_value, true); }

 private:
  encrypt_obj_num attack_ratio_e_;
  encrypt_obj_num defense_ratio_e_;
  encrypt_obj_num skill_attack_ratio_e_;
  encrypt_obj_num skill_defense_ratio_e_;
  encrypt_obj_num hp_ratio_e_;
};

}  // namespace ns_unit
