#pragma once
// The five stat ratios of a kind whose stats are shares of another unit's.
namespace ns_unit {

class unit_stat_ratio {
 public:
  unit_stat_ratio(float in_attack, float in_skill_attack, float in_defense, float in_skill_defense, float in_hp)
      : attack_ratio_(in_attack),
        skill_attack_ratio_(in_skill_attack),
        defense_ratio_(in_defense),
        skill_defense_ratio_(in_skill_defense),
        hp_ratio_(in_hp) {}

  float attack_ratio() const { return attack_ratio_; }
  float skill_attack_ratio() const { return skill_attack_ratio_; }
  float defense_ratio() const { return defense_ratio_; }
  float skill_defense_ratio() const { return skill_defense_ratio_; }
  float hp_ratio() const { return hp_ratio_; }

 private:
  float attack_ratio_;
  float skill_attack_ratio_;
  float defense_ratio_;
  float skill_defense_ratio_;
  float hp_ratio_;
};

}  // namespace ns_unit
