#pragma once
// What the hit path asks of the parts that are built beside it: the unit's
// own reactions (its main unit, hurt reaction, knock-back, boss and monster
// facts, its overlay), the effect manager's pictures and numbers, the
// abilities that run after a hit, the battle sides' unit lists (splash), the
// bullet manager, a hero's weapon and the normal-attack kinds. Filled in
// app/. An empty entry answers "absent": the unit is its own main unit, no
// boss, monster sub type -1, no reaction, no picture, no ability, no side
// units, no bullet, no weapon, no attack kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/frame_types.h"
#include "frame/rect.h"
#include "frame/shared_enums.h"
#include "combat/unit_attack_choice.h"

namespace ns_bullet {
struct bullet_obj_data;
}

namespace ns_unit {

class unit;
class unit_attack_abstract;

struct hurt_links {
  // Units: the unit that takes a hit for this one (a defence cube stands for its tower).
  std::function<unit*(unit& in_unit)> main_unit;
  // Units: a monster marked as boss in its table (big-monster types are bosses in any case).
  std::function<bool(int32_t in_unit_type, int32_t in_unit_index)> is_boss;
  // Units: the monster type of a monster unit, -1 for others.
  std::function<int32_t(const unit& in_unit)> monster_sub_type;
  // Units: a living unit reacts to its attacker (turns to it, shows its gauge).
  std::function<void(unit& io_unit, unit* in_from)> do_after_hurt;
  // Units: pushes the hit unit back.
  std::function<void(unit& io_unit, unit* in_from, float in_distance, unit_enum::attack_type in_attack_type)>
      knock_back;
  // Units (overlay and model): the hp gauge, the hit flash, the shield icon's reaction and the
  // unit's own hit picture.
  std::function<void(unit& io_unit)> refresh_hp_gauge;
  std::function<void(unit& io_unit)> set_twinkle;
  std::function<void(unit& io_unit)> buff_shield_hurt;
  std::function<int32_t(const unit& in_unit)> hurt_effect_default_type;

  // Combat (effect manager): the picture of a hit, made at a rectangle after a delay in seconds.
  std::function<int32_t(unit_enum::damage_type in_damage_type, int32_t in_skill_index, int32_t in_default_type)>
      get_hurt_effect_type;
  std::function<void(int32_t in_effect_type, const ns_rect::rect_center& in_rect, float in_delay)> make_effect;
  std::function<void(unit& in_unit, ns_frame::color in_color, int32_t in_value)> make_damage_string;
  std::function<void(unit* in_unit, int32_t in_kill_count)> make_kill_string;

  // Combat (trigger-point abilities): after a landed hit, on the hit unit and on the attacker.
  std::function<void(unit& io_unit, unit* in_from, int32_t in_damage, unit_enum::attack_type in_attack_type,
                     bool in_is_enable_reflect)>
      after_hurt;
  std::function<void(unit* in_from, unit& in_target, int32_t in_damage, bool in_is_skill_attack,
                     int32_t in_skill_index, bool in_is_main_target, int32_t in_attack, float in_attack_add_ratio,
                     float in_damage_add_ratio, float in_knock_back_distance, const ns_rect::rect_center& in_hit_rect,
                     int32_t in_bullet_index)>
      after_attack;

  // Units (the sides): the living units of a side in its order, defence objects included,
  // without the excepted unit.
  std::function<std::vector<unit*>(ns_team::team_enum::team_type in_team, const unit* in_except)> side_units;
  // Combat (bullet manager): takes a finished bullet record and fires it after that many frames.
  std::function<bool(std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet, int32_t in_delay_frame)> make_bullet;
  // Items: the weapon sub type of a hero (SWORD 0, BOW 1, CANE 2), -1 without one.
  std::function<int32_t(int32_t in_hero_index)> weapon_sub_type;
  // Combat (normal attacks): builds the normal-attack kind object a choice names.
  std::function<std::shared_ptr<unit_attack_abstract>(const unit_attack_choice& in_choice, unit& io_unit)>
      make_attack_kind;

  static hurt_links& instance();
  void reset_to_defaults() { *this = hurt_links{}; }
};

}  // namespace ns_unit
