/*
 * Feeds the images of the two gauges: set_sprites stores the pictures, set_type puts one of them
 * on the hp image, and the set_ratio methods set a fill. The setters that touch an image fetch it
 * from its ref on each call and return false without it, so a gauge can exist before its image
 * does.
 */
#include "units/unit_gauges.h"

#include <algorithm>
#include <utility>

namespace ns_unit {

void hp_gauge::set_sprites(engine::sprite_ptr in_my_team, engine::sprite_ptr in_enemy_team,
                           engine::sprite_ptr in_poison) {
  sprite_my_team_ = std::move(in_my_team);
  sprite_enemy_team_ = std::move(in_enemy_team);
  sprite_poison_ = std::move(in_poison);
}

const engine::sprite_ptr& hp_gauge::get_sprite(int in_type) const {
  if (in_type == static_cast<int>(gauge_type::POISON)) return sprite_poison_;
  if (in_type == static_cast<int>(gauge_type::ENEMY_TEAM)) return sprite_enemy_team_;
  return sprite_my_team_;
}

bool hp_gauge::set_type(int in_type) {
  engine::image* img = img_gauge_.get();
  const engine::sprite_ptr& picture = get_sprite(in_type);
  if (img == nullptr || !picture) return false;
  img->set_sprite(picture);
  return true;
}

bool hp_gauge::set_ratio(float in_hp, float in_max_hp) {
  engine::image* img = img_gauge_.get();
  // Max hp below 1, zero included, is refused before the division and leaves the old fill.
  if (img == nullptr || in_max_hp < 1.0f) return false;
  img->set_fill_amount(std::clamp(in_hp / in_max_hp, 0.0f, 1.0f));
  return true;
}

bool curse_gauge::set_ratio(float in_value) {
  engine::image* img = img_gauge_.get();
  if (img == nullptr) return false;
  img->set_fill_amount(std::clamp(in_value / static_cast<float>(unit_enum::MAX_CURSE), 0.0f, 1.0f));
  return true;
}

}  // namespace ns_unit
