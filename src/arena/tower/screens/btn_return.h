#pragma once
// The tower's return button: the current floor's return reward as "x{n}"
// (hidden without one), redrawn on every floor change; a touch opens the
// return popup.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_infinity_tower {

class btn_return : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.btn_return";

  bool add_event() override;
  bool refresh();
  bool set_reward_value(int32_t in_floor);
  void onClick();

 protected:
  void awake() override;

 private:
  void onCurrentLvRefresh(int32_t) { refresh(); }

  engine::ref<engine::text> txt_reward_value_;
};

}  // namespace ns_infinity_tower
