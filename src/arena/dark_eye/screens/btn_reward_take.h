#pragma once
// The reward-take button of the select popup's play stage: shown with the
// reward of the period's best time while it can be taken; a click opens the
// confirm popup; hidden as soon as any take succeeds.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "goods/reward_pic_host.h"

namespace ns_dark_eye {

class btn_reward_take : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.btn_reward_take";
  static constexpr std::string_view PIC_ANCHOR = "pic_obj_transform";

  void set_parts(engine::text* in_txt_reward) { txt_reward_ = in_txt_reward; }
  bool add_event() override;
  // Shown (true) while the period's reward can be taken; else hidden.
  bool refresh();
  void onClick();
  void onRewardTakeSucc() { owner()->set_active(false); }
  const engine::text* txt_reward() const { return txt_reward_.get(); }

 protected:
  void awake() override;

 private:
  bool hide();

  engine::ref<engine::text> txt_reward_;
  ns_reward::pic_host pic_reward_;
};

}  // namespace ns_dark_eye
