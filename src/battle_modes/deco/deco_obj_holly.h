#pragma once
// ns_deco::deco_obj_holly: the holy-place decoration, a skeletal decoration
// whose candles show with it and go out when its opacity step begins.
#include <string_view>
#include <vector>

#include "battle_modes/deco/deco_obj_spine.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_deco {

class deco_obj_holly : public deco_obj_spine {
 public:
  static constexpr std::string_view TAG = "ns_deco.deco_obj_holly";

  // The candles, set by the template after the component is added.
  void set_candle_items(std::vector<engine::ref<engine::game_object>> in_items) { candle_items_ = std::move(in_items); }
  bool show() override;
  bool set_hide_tween_step2() override;
  // False for an empty list; missing candles are skipped.
  bool set_visible_candle(bool in_is_visible);
  void init();

 protected:
  // After the template has set the candles.
  void start() override { init(); }

 private:
  std::vector<engine::ref<engine::game_object>> candle_items_;
};

}  // namespace ns_deco
