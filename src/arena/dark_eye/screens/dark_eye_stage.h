#pragma once
// The dark eye select popup's right side: the preview with my team, the
// card row, the reward-take button (the period's play stage only) and the
// period reset countdown above three tabs (the stage's info, its rewards
// and its monsters).
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/dark_eye/screens/btn_reward_take.h"
#include "arena/modes/scene_stage_mid.h"
#include "arena/modes/scene_stage_panel.h"
#include "engine/ref.h"
#include "ui/part_abstract.h"
#include "world_map/stage_panel_info.h"

namespace ns_dark_eye::select {

class stage_mid : public ns_modes::scene_stage_mid {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.stage_mid";
  static constexpr std::string_view RESET_KEY = "DARK_EYE_RESET_COOLTIME";

  stage_mid() : scene_stage_mid(TAG, RESET_KEY) {}
  // Refused for -1 or a scene that is no dark eye.
  bool refresh(int32_t in_scene_index);
  bool add_event() override;
  btn_reward_take* reward_take() const { return btn_reward_take_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<btn_reward_take> btn_reward_take_;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.part_info";
  void init() override;
  // [scene, ...]: the name with level and battle type, then the help lines.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  static std::string str_info();

 private:
  engine::ref<map::stage_select::stage::stage_lv> stage_lv_;
  engine::ref<map::stage_select::stage::stage_info_ui> stage_info_;
};

class stage : public ns_modes::scene_stage_panel<stage_mid> {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.stage";
  void init() override;

 protected:
  bool is_mode_scene(int32_t in_scene_index) const override;
};

}  // namespace ns_dark_eye::select
