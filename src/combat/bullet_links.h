#pragma once
// What the bullet manager and the bullet list ask of the parts beside them,
// filled when those are built. Empty: a bullet that arrives hurts nobody, no
// attack sound plays and instant hits show no effect.
#include <functional>

#include "frame/battle_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_bullet {

class bullet_obj_data;

struct bullet_links {
  // The hit path's bullet form: hurts the unit with the record.
  std::function<bool(ns_unit::unit& io_target, const bullet_obj_data& in_record)> hurt;
  // Sound: the attack sound of a hit kind.
  std::function<void(ns_unit::unit_enum::damage_type in_damage_type)> play_attack_sound;
  // Units (the instant-hit effect helper): the effect of a hit without projectile on its main target.
  std::function<bool(const bullet_obj_data& in_record)> set_effect_bullet_none;

  static bullet_links& instance();
  void reset_to_defaults() { *this = bullet_links{}; }
};

}  // namespace ns_bullet
