#pragma once
// ns_reward::slot: a small reward widget, a sprite and an amount, in reward
// lists of many screens. Children "img_pic" and "txt_value"; a tap opens the
// reward's overview.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"

namespace ns_reward {

class slot final : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward.slot";

  // Refuses type -1 or a negative value (nothing changes). An amount of 1 is
  // written only with use_value_when_1; use_filter greys a value below 1.
  bool set_info(int32_t in_type, int32_t in_index, int64_t in_value, bool in_use_filter, bool in_use_value_when_1);
  bool set_info(const reward_data* in_data, bool in_use_filter, bool in_use_value_when_1);
  engine::game_object* get_game_obj() const { return owner(); }
  void onClick();

  int64_t value() const { return value_; }

 protected:
  void awake() override;

 private:
  void set_pic(bool in_use_filter);
  void set_value_text(bool in_use_value_when_1);

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_value_;
  int32_t type_ = reward_enum::NONE;
  int32_t index_ = -1;
  // 64-bit: gold above 2^31-1 must not show negative.
  int64_t value_ = 0;
};

}  // namespace ns_reward
