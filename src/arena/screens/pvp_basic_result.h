#pragma once
// The arena battle's result popup (PVP_BASIC_RESULT): win or loss, the
// opponent, my new rank and score with the change, and the battle reward.
// Only its confirm button leaves it, for the world map.
//
// Parameters: new score, score change, new rank, opponent name, reward.
#include <string_view>

#include "engine/ref.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace engine {
class text;
}

namespace ns_pvp_basic {

class pvp_basic_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_result";
  static constexpr int PARAM_COUNT = 5;

  // Refused with fewer than five parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  void onBattleStatClick();

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_result_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> pic_reward_obj_transform_;
  engine::ref<engine::text> txt_reward_;
  ns_reward::pic_host pic_reward_;
};

}  // namespace ns_pvp_basic
