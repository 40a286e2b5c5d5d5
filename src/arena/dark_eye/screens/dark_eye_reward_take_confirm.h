#pragma once
// The reward-take confirm popup (DARK_EYE_REWARD_TAKE_CONFIRM): the reward
// of the period's best time; its take button sends the take with the
// player's level on the play stage, one more for a tier-0 best time.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace ns_dark_eye {

class dark_eye_reward_take_confirm : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_reward_take_confirm";

  // No parameters are read; false without a play stage, after the take or without its reward.
  bool set_info(const obj_list& in_obj_list) override;
  void onRewardTakeClick();
  // The level the take stores: the current one, one more for a tier-0 best; -1 without level or reward.
  static int32_t lv_to_take(int32_t in_scene_index);
  const engine::text* txt_reward() const { return txt_reward_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_reward_;
  ns_reward::pic_host pic_reward_;
};

}  // namespace ns_dark_eye
