#pragma once
// The dark eye select popup's right side: the preview with my team, the
// card row, the reward-take button (the period's play stage only) and the
// period reset countdown above three tabs (the stage's info, its rewards
// and its monsters).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "arena/dark_eye/screens/btn_reward_take.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "world_map/stage_panel_info.h"
#include "world_map/team_overview.h"
#include "world_map/team_overview_card_list.h"

namespace ns_dark_eye::select {

class stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.stage_mid";

  // Refused for -1 or a scene that is no dark eye.
  bool refresh(int32_t in_scene_index);
  bool add_event() override;
  // "DARK_EYE_RESET_COOLTIME" with the seconds from 0 on; hidden below 0.
  void onRefreshReset(int32_t in_remain_sec);
  static std::string str_reset(int32_t in_remain_sec);
  const engine::text* txt_reset() const { return txt_reset_.get(); }
  btn_reward_take* reward_take() const { return btn_reward_take_.get(); }

 protected:
  void awake() override;
  void start() override { add_event(); }

 private:
  engine::ref<map::stage_select::stage::mid::overview_abstract> overview_;
  engine::ref<map::stage_select::stage::mid::card_list_abstract> card_;
  engine::ref<engine::text> txt_reset_;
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

class stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.stage";
  enum type : int32_t { INFO = 0, REWARD = 1, ENEMY = 2 };

  void init() override;
  // [scene, ...]: refused for a scene that is no dark eye; the middle panel, then the info tab.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  void onTabClick(type in_type);
  bool set_part(type in_type);
  int32_t scene_index() const { return scene_index_; }
  stage_mid* get_stage_mid() const { return stage_mid_.get(); }

 private:
  engine::ref<stage_mid> stage_mid_;
  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_dark_eye::select
