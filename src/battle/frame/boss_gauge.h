#pragma once
// The large HP bar of a boss in three coloured layers: each third of the HP
// has its colour, the bar of the current third drawn over the colour of the
// third below. It stays in view 3 s of game time after each HP change.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class boss_gauge : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.boss_gauge";
  static constexpr int32_t MAX_STEP = 2;
  static constexpr float STEP_BORDER_VALUE = 1.0f / 3.0f;
  static constexpr float SHOW_TIME = 3.0f;

  struct parts {
    engine::image* img_gauge_bg = nullptr;
    engine::image* img_gauge = nullptr;
    engine::text* txt_name = nullptr;
    engine::text* txt_hp = nullptr;
    std::vector<engine::sprite_ptr> tex_items;
  };
  void set_parts(const parts& in_parts);

  bool add_event() override;
  // Binds the gauge to the unit and shows its HP; false without unit or record.
  bool set_info(ns_unit::unit* in_unit);
  bool set_gauge(int32_t in_id, int32_t in_hp);
  void show();
  void hide();
  void onRefresh(ns_unit::unit* in_unit) { set_info(in_unit); }

  // The bar picture of the current step and the one under it; null when the list has none.
  engine::sprite_ptr tex_current_gauge() const { return tex_item(step_ + 1); }
  engine::sprite_ptr tex_current_bg() const { return tex_item(step_); }
  int32_t step() const { return step_; }
  int32_t unit_id() const { return unit_id_; }
  int32_t max_hp() const { return max_hp_; }

 protected:
  void awake() override;

 private:
  void init() const;
  engine::sprite_ptr tex_item(int32_t in_index) const;
  static void set_picture(engine::image* in_image, const engine::sprite_ptr& in_sprite);

  engine::ref<engine::image> img_gauge_bg_;
  engine::ref<engine::image> img_gauge_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_hp_;
  std::vector<engine::sprite_ptr> tex_items_;
  int32_t step_ = -1;
  int32_t unit_id_ = -1;
  int32_t max_hp_ = 0;
};

}  // namespace ns_scene_ingame
