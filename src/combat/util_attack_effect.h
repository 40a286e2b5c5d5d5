#pragma once
// ns_bullet::util_attack_effect: the hit effect of an instant hit (bullet
// index -1), chosen by the attacker's kind and shown at the attacker's hit
// point for the main target only. Visual only; main thread only.
#include <cstdint>
#include <optional>

#include "combat/attack_effect_data.h"

namespace ns_unit {
class unit;
}

namespace ns_bullet {

class bullet_obj_data;

class util_attack_effect {
 public:
  // False for another target than the main one, no attacker, an attacker
  // without hit point or a kind that shows nothing.
  bool set_effect_bullet_none(const bullet_obj_data& in_data) const;

  // None where the kind shows nothing.
  static std::optional<attack_effect_data> get_attack_effect_data(const ns_unit::unit& in_unit);
  static std::optional<attack_effect_data> get_attack_effect_data_hero(int32_t in_hero_index);
  static std::optional<attack_effect_data> get_attack_effect_data_soldier(int32_t in_soldier_index);
  static std::optional<attack_effect_data> get_attack_effect_data_monster(int32_t in_monster_index);
  static attack_effect_data get_attack_effect_data_default();
};

}  // namespace ns_bullet
