#pragma once
// The two gauges over a battle unit: hp (fill hp / max hp, with the picture
// of the unit's side or of poison) and curse (fill curse / the curse
// maximum). The image and the pictures are set by the unit's template.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"

namespace ns_unit {

class hp_gauge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.hp_gauge";
  using gauge_type = unit_enum::hp_gauge_type;

  void set_image(engine::image* in_image) { img_gauge_ = in_image; }
  engine::image* image() const { return img_gauge_.get(); }
  void set_sprites(engine::sprite_ptr in_my_team, engine::sprite_ptr in_enemy_team, engine::sprite_ptr in_poison);

  void init() {}
  // POISON and ENEMY_TEAM show their pictures, any other value my side's; false
  // without the image or the picture.
  bool set_type(int in_type);
  const engine::sprite_ptr& get_sprite(int in_type) const;
  // Fill hp / max hp within 0..1; false for max hp below 1 or no image.
  bool set_ratio(float in_hp, float in_max_hp);

 private:
  engine::ref<engine::image> img_gauge_;
  engine::sprite_ptr sprite_my_team_;
  engine::sprite_ptr sprite_enemy_team_;
  engine::sprite_ptr sprite_poison_;
};

class curse_gauge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.curse_gauge";

  void set_image(engine::image* in_image) { img_gauge_ = in_image; }
  engine::image* image() const { return img_gauge_.get(); }
  void init() {}
  // Fill curse / MAX_CURSE within 0..1; false without the image.
  bool set_ratio(float in_value);

 private:
  engine::ref<engine::image> img_gauge_;
};

}  // namespace ns_unit
