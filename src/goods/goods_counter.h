#pragma once
// The currency counters of the top bar: each counts its shown number to the
// wallet's amount when the wallet announces its type (at once the first
// time, then over a second) and opens its shop when tapped. The counter's
// child "txt" holds the text and its value tween.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/pic_enums.h"
#include "ui/tween_value.h"

namespace ns_goods {

class goods_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "goods.goods_abstract";
  static constexpr float TWEEN_TIME = 1.0f;

  // The base's subscription, then the wallet's event (undone by remove_event).
  bool add_event() override;
  // True when the tween exists.
  bool refresh();
  void onRefresh(int32_t in_goods_type);
  virtual void onClick() = 0;

  void set_goods_type(int32_t in_goods_type) { goods_type_ = in_goods_type; }
  int32_t goods_type() const { return goods_type_; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
  int32_t goods_type_ = goods_enum::NONE;
  engine::ref<tween::tween_value> tween_;
  int64_t prev_value_ = 0;
  bool is_first_ = true;
};

class goods_gold final : public goods_abstract {
 public:
  static constexpr int32_t SHOP_TAB = 2;
  void onClick() override;
};

class goods_starstone final : public goods_abstract {
 public:
  static constexpr int32_t SHOP_TAB = 1;
  void onClick() override;
};

class goods_ruby final : public goods_abstract {
 public:
  void onClick() override;
};

// Hides or shows the goods bar's contents on the hub's goods-visible event.
class goods_group final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "goods.goods_group";

  bool add_event() override;
  // Shows or hides the child "contents"; nothing without it.
  void onGoodsVisible(bool in_is_visible);

 protected:
  void awake() override;
};

}  // namespace ns_goods
