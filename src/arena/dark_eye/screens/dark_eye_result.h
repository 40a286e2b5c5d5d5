#pragma once
// The dark eye result popup (DARK_EYE_RESULT), [scene, clear seconds]: CLEAR
// in the win colour or FAIL in the lose colour, the clear time and the
// period's best time, the stage's entry face, the reward of the period's
// best time, and the start (the select popup again), world map, battle
// statistics and reward standard buttons. Every showing asks the period's
// state again; the menu bar shows while it is open.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/dark_eye/dark_eye_enum.h"
#include "arena/dark_eye/screens/dark_eye_start.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"
#include "world_map/stage_select_buttons.h"

namespace ns_dark_eye::result {

class dark_eye_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.result.dark_eye_result";
  static constexpr int PARAM_COUNT = 2;

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;

  void set_result(dark_eye_enum::battle_result in_result);
  void set_desc(int32_t in_clear_sec, int32_t in_best_sec);
  // Below 1 "NONE", else the seconds with "TIME_SEC_BRIEF".
  static std::string str_sec(int32_t in_sec);
  void set_pic_reward(const ns_reward::reward_data_ptr& in_reward);
  void set_btn_start();

  void onStartClick();
  void onWorldMapClick();
  void onBattleStatClick();
  void onRewardStandardClick();

  int32_t scene_index() const { return scene_index_; }
  const engine::text* txt_result() const { return txt_result_.get(); }
  const engine::text* txt_desc() const { return txt_desc_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }

 protected:
  void init() override;

 private:
  bool ignores_click() const { return did_click(); }

  engine::ref<engine::text> txt_result_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<dark_eye_start> dark_eye_start_;
  engine::ref<map::stage_select::stage::mid::btn_start> btn_start_;
  ns_reward::pic_host pic_reward_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_dark_eye::result
