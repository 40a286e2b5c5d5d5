#pragma once
// The goods buttons: a currency icon with an amount.
//   btn_type1  also raises event_touch on press and repeatedly while held
//              (after 0.3 s, then every 0.1 s; the level-up screens use it)
//   btn_type2  sizes its icon and also shows a reward entry; 64-bit amount
//   btn_type3  icon and amount only
// Negative amounts are refused; an icon without a picture stays as it was.
// Icons come from ns_ui::picture_links. References are set in the layout.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/picture_links.h"
#include "ui/touch_checker.h"

class btn_goods_base : public engine::component {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;

  void set_img_ref(engine::image* in_img) { img_ = in_img; }
  void set_txt_ref(engine::text* in_txt) { txt_ = in_txt; }

  // Icon and amount, then a layout rebuild; false for a negative amount.
  bool set_info(goods_type in_goods_type, int32_t in_value);
  // The currency's picture on the icon; false without icon or picture.
  virtual bool set_img(goods_type in_goods_type);
  // The amount with "," every three digits; false without a label or when negative.
  bool set_text(int64_t in_value);
  // Keeps the icon at the button's left and the amount beside it, against
  // the button's size now (it may be resized after it was built); nothing
  // when the parts were not placed by ns_ui::place_goods_parts.
  void place_parts();
  void set_icon_room(float in_room) { icon_room_ = in_room; }

 protected:
  engine::ref<engine::image> img_;
  engine::ref<engine::text> txt_;
  float icon_room_ = 0.0f;
};

class btn_type1 : public btn_goods_base {
 public:
  using delegate_touch = void();
  static constexpr float TOUCH_INTERVAL_START = 0.3f;
  static constexpr float TOUCH_INTERVAL_NORMAL = 0.1f;

  multicast_event<delegate_touch> event_touch;

  // At wake: the touch repeater over its own object, primary pointer.
  void init();
  void onTouch() { dispatch_touch(); }
  // False when nobody listens.
  bool dispatch_touch() { return event_touch.dispatch(); }
  bool set_text(int32_t in_value) { return btn_goods_base::set_text(in_value); }

 protected:
  void awake() override { init(); }
  void update() override;
  void on_destroy() override;

 private:
  std::unique_ptr<ns_touch_checker::touch_checker_continuity_ui> touch_checker_;
};

class btn_type2 : public btn_goods_base {
 public:
  static constexpr float GOODS_ICON_SIZE = 37.0f;
  static constexpr float REWARD_ICON_SIZE = 50.0f;

  using btn_goods_base::set_info;
  // A reward's icon and value; false only for a missing entry (no layout rebuild).
  bool set_info(const ns_ui::reward_value* in_reward_data);
  bool set_img(goods_type in_goods_type) override;
  // GOODS: the currency at 37 x 37; anything else its reward picture at 50 x 50.
  bool set_img(const ns_ui::reward_value* in_reward_data);
  // False without icon or sprite; a size under 1 keeps the icon's size;
  // otherwise size x size (false without a rectangle).
  bool set_img_internal(engine::sprite_ptr in_sprite, float in_size);
};

class btn_type3 : public btn_goods_base {
 public:
  bool set_text(int32_t in_value) { return btn_goods_base::set_text(in_value); }
};

namespace ns_ui {

// The room a goods button keeps at its left for its icon.
inline constexpr float GOODS_ICON_ROOM = 36.0f;

// Gives the button its goods parts: the currency icon "img_goods" at its
// left edge and the amount label "txt" (the button's own, made when
// missing) over the rest, so that the amount never lies under the icon.
void place_goods_parts(engine::game_object& io_button, btn_goods_base& io_goods, float in_icon_room);

// Makes the button a goods button of that kind. Every goods button is made
// this way; btn_type2 keeps room for its larger reward icons.
template <class Goods>
Goods* make_goods_button(engine::game_object& io_button) {
  auto* goods = io_button.add_component<Goods>();
  const float room = std::is_same_v<Goods, btn_type2> ? btn_type2::REWARD_ICON_SIZE : GOODS_ICON_ROOM;
  place_goods_parts(io_button, *goods, room);
  return goods;
}

}  // namespace ns_ui
