#pragma once
// A period package's slot on a screen: "{day}/{last day}" while the package
// is owned, hidden otherwise; a click opens the package's overview.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "shop/goods_period_info_mgr.h"

namespace ns_goods_period {

class goods_period_slot : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_goods_period.goods_period_slot";
  goods_period_enum::TYPE type_ = goods_period_enum::NONE;

  bool add_event() override;
  int refresh();
  // Ignored while the player scrolls.
  void onClick();

 protected:
  void awake() override;

 private:
  void set_visible(bool in_is_visible);
  engine::ref<engine::text> txt_;
};

}  // namespace ns_goods_period
