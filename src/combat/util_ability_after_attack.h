#pragma once
// The attacker's abilities after one of its hits landed: a skill hit gives
// only the three after-skill debuffs; any other hit blood sucking, the
// after-attack debuffs, splash, self-destruct, the after-attack skills and
// the object a durian bullet leaves, in that order.
#include <cstdint>

#include "frame/rect.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;

class util_ability_after_attack {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_attack";
  using container = ns_ability::ability_container;
  static util_ability_after_attack& instance();

  bool use_ability(unit* in_from, unit* in_to, int32_t in_damage, bool in_is_skill_attack, int32_t in_skill_index,
                   bool in_is_main_target, int32_t in_attack, float in_attack_add_ratio, float in_damage_add_ratio,
                   float in_knock_back_distance, const ns_rect::rect_center* in_hit_rect,
                   int32_t in_bullet_index) const;

  bool use_buff(int32_t in_ability_index, const container* in_ability_data, unit* in_from, unit* in_to,
                bool in_is_except_boss) const;
  bool use_skill(int32_t in_ability_index, const container* in_ability_data, unit* in_from, unit* in_to) const;
  bool use_blood_sucking(const container* in_ability_data, unit* in_from, unit* in_to, int32_t in_damage) const;
  bool use_splash(const container* in_ability_data, unit* in_from, unit* in_to, int32_t in_attack,
                  float in_attack_add_ratio, float in_damage_add_ratio, float in_knock_back_distance) const;
  bool use_self_destruct(const container* in_ability_data, unit* in_from, unit* in_to, bool in_is_main_target,
                         int32_t in_attack, float in_attack_add_ratio, float in_damage_add_ratio,
                         float in_knock_back_distance) const;
  bool use_make_obj_from_bullet(const container* in_ability_data, unit* in_from,
                                const ns_rect::rect_center* in_hit_rect, int32_t in_bullet_index) const;

 private:
  util_ability_after_attack() = default;
  // The splash of one entry around the target (splash and self-destruct share it).
  bool splash_around(const container& in_ability_data, int32_t in_ability_index, unit* in_from, unit& in_to,
                     int32_t in_attack, float in_attack_add_ratio, float in_damage_add_ratio,
                     float in_knock_back_distance) const;
  void use_after_skill_debuffs(const container* in_ability_data, unit* in_from, unit* in_to) const;
  void use_after_attack_debuffs(const container* in_ability_data, unit* in_from, unit* in_to,
                                const int32_t* in_indices, size_t in_count) const;
};

}  // namespace ns_unit
