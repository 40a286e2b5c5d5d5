#pragma once
// The hit record of one shot: made once by the attack helper and read by the
// bullet manager, the projectile views and the hit path; only its hit
// rectangle changes afterwards. The attacker and the target are held weakly,
// so a unit that left the battle reads as missing.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/rect.h"
#include "units/unit_target_data.h"

namespace ns_skill {
class skill_effect_data;
}

namespace ns_bullet {

class bullet_obj_data {
 public:
  // What the maker decides; the defaults are those of a plain instant hit.
  struct values {
    ns_unit::unit* from = nullptr;
    ns_unit::unit_target_data target_data;
    int32_t attack = 0;
    bullet_enum::index bullet_index = bullet_enum::NONE;
    engine::vec2 start_pos{};
    int32_t skill_index = -1;
    std::shared_ptr<const ns_skill::skill_effect_data> skill_effect_data;
    float critical_ratio = 0.0f;
    float delay = 0.0f;
    float attack_add_ratio = 0.0f;
    float damage_add_ratio = 0.0f;
    float knock_back_distance = 0.0f;
    bool use_hurt_ani = false;
    float splash_ratio = 0.0f;
    float shake_time = 0.0f;
    bool is_main_target = false;
    ns_unit::unit_enum::attack_type attack_type = ns_unit::unit_enum::NONE_ATTACK;
    ns_unit::unit_enum::damage_type damage_type = ns_unit::unit_enum::damage_type::NONE;
  };

  explicit bullet_obj_data(values in_values);

  // Null once the attacker is gone.
  ns_unit::unit* from() const;
  const ns_unit::unit_target_data& target_data() const { return values_.target_data; }
  // The unit to be hit; null without entry or once it is gone.
  ns_unit::unit* target() const { return values_.target_data.target(); }
  int32_t attack() const { return values_.attack; }
  bullet_enum::index bullet_index() const { return values_.bullet_index; }
  float start_pos_x() const { return values_.start_pos.x; }
  float start_pos_y() const { return values_.start_pos.y; }
  int32_t skill_index() const { return values_.skill_index; }
  const ns_skill::skill_effect_data* skill_effect_data() const { return values_.skill_effect_data.get(); }
  float critical_ratio() const { return values_.critical_ratio; }
  float delay() const { return values_.delay; }
  float attack_add_ratio() const { return values_.attack_add_ratio; }
  float damage_add_ratio() const { return values_.damage_add_ratio; }
  float knock_back_distance() const { return values_.knock_back_distance; }
  bool use_hurt_ani() const { return values_.use_hurt_ani; }
  float splash_ratio() const { return values_.splash_ratio; }
  float shake_time() const { return values_.shake_time; }
  bool is_main_target() const { return values_.is_main_target; }
  ns_unit::unit_enum::attack_type attack_type() const { return values_.attack_type; }
  ns_unit::unit_enum::damage_type damage_type() const { return values_.damage_type; }
  const std::optional<ns_rect::rect_center>& hit_rect() const { return hit_rect_; }
  void set_hit_rect(const ns_rect::rect_center& in_rect) { hit_rect_ = in_rect; }

 private:
  values values_;
  engine::ref<engine::component> from_;
  std::optional<ns_rect::rect_center> hit_rect_;
};

}  // namespace ns_bullet
