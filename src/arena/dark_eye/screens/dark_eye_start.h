#pragma once
// The faces of a dark eye stage: the entry face (the stage's name with the
// player's level there and the picture of its best-tier reward) and the
// start face (the entry face with the start button, which raises the enter
// event for its stage).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"

namespace ns_dark_eye {

class dark_eye_start : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_start";
  static constexpr std::string_view PIC_ANCHOR = "pic_obj_transform";

  void set_parts(engine::text* in_txt_name) { txt_name_ = in_txt_name; }
  // False for -1 or without the player's record or the definition.
  bool refresh(int32_t in_scene_index);
  void set_name(const std::string& in_name);
  // The tier-0 reward, without its amount, with the take-move button.
  bool set_reward_pic(const ns_reward::reward_data_ptr& in_reward);
  void dispose_pic_reward() { pic_reward_.clear(); }
  const engine::text* txt_name() const { return txt_name_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }

 private:
  engine::ref<engine::text> txt_name_;
  ns_reward::pic_host pic_reward_;
};

class dark_eye_start_lv : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.dark_eye_start_lv";

  void set_parts(dark_eye_start* in_start) { dark_eye_start_ = in_start; }
  // False for -1 or without the player's record or the definition.
  bool refresh(int32_t in_scene_index);
  void onStartClick();
  int32_t get_scene_index() const { return scene_index_; }

 protected:
  void start() override;

 private:
  engine::ref<dark_eye_start> dark_eye_start_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_dark_eye
