#pragma once
// A row of star images under a portrait: the first `count` stars shown with
// the sprite of the awakening (none, first, second), the rest hidden.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"

namespace ns_pic {

class star_item : public engine::component {
 public:
  void set_img(engine::image* in_img) { img_ = in_img; }
  bool show();
  bool hide();
  // False without image or sprite.
  bool set_info(engine::sprite_ptr in_sprite);

 private:
  engine::ref<engine::image> img_;
};

class star_list : public engine::component {
 public:
  void set_sprites(engine::sprite_ptr in_normal, engine::sprite_ptr in_awake_1, engine::sprite_ptr in_awake_2) {
    sprite_normal_ = std::move(in_normal);
    sprite_awake_1_ = std::move(in_awake_1);
    sprite_awake_2_ = std::move(in_awake_2);
  }
  // The stars in display order.
  void add_item(star_item* in_item) { list_.emplace_back(in_item); }

  // Hides every star (false for an empty list), then shows the first
  // in_count with the awakening's sprite (all of them when the count is
  // above the list's size).
  bool set_info(int in_count, int in_awakening);
  engine::sprite_ptr get_sprite(int in_awakening) const;
  // Hides every star; false for an empty list.
  bool reset();
  // Null out of range or for a destroyed star.
  star_item* get_item(int in_index) const;

 private:
  engine::sprite_ptr sprite_normal_;
  engine::sprite_ptr sprite_awake_1_;
  engine::sprite_ptr sprite_awake_2_;
  std::vector<engine::ref<star_item>> list_;
};

}  // namespace ns_pic
