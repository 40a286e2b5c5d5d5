#pragma once
// btn_type4: a titled goods button whose cost label shows a price, or the
// owned and needed counts of a reward-box key ("3/5", the owned part red
// while short). Icons and counts come from ns_ui::picture_links.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "ui/picture_links.h"

class btn_type4 : public engine::component {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;
  using key_index = ns_reward_box_key::reward_box_key_enum::index;
  static constexpr std::string_view SHORT_COLOR = "#FF0000";

  void set_refs(engine::text* in_txt_title, engine::image* in_img_goods, engine::text* in_txt_cost) {
    txt_title_ = in_txt_title;
    img_goods_ = in_img_goods;
    txt_cost_ = in_txt_cost;
  }

  // Currency icon and price, then a layout rebuild; false for a negative price.
  bool set_info(goods_type in_goods_type, int32_t in_value);
  // Key icon and "owned/needed", then a layout rebuild; false for the key
  // NONE or a negative needed count.
  bool set_info(key_index in_key_index, int32_t in_need_count);
  bool set_goods(goods_type in_goods_type);
  // False without icon or sprite.
  bool set_goods_internal(engine::sprite_ptr in_sprite);
  bool set_cost(int32_t in_cost);
  bool set_count(int32_t in_have_count, int32_t in_need_count);
  // False without a cost label.
  bool set_cost_internal(std::string_view in_str);

  // The title; empty without a title label.
  std::string text() const;
  void set_text(std::string_view in_str);

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::image> img_goods_;
  engine::ref<engine::text> txt_cost_;
};
