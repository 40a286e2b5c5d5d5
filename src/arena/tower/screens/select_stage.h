#pragma once
// The tower select popup's STAGE tab: the upper half (`stage_mid`: the
// preview of the current floor, the tower's card row, the start button
// named after the floor) and the lower tabs INFO (the floor's name and the
// tower's rules) and ENEMY (the floor's monsters).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "world_map/stage_panel_info.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/team_overview.h"
#include "world_map/team_overview_card_list.h"

namespace ns_infinity_tower::select {

class stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.stage_mid";

  // Only for the tower scene.
  bool refresh(int32_t in_scene_index);
  // The preview alone.
  bool set_info_infinity_tower(int32_t in_scene_index);
  map::stage_select::stage::mid::btn_start* start_button() const { return btn_start_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<map::stage_select::stage::mid::overview_abstract> overview_;
  engine::ref<map::stage_select::stage::mid::card_list_abstract> card_;
  engine::ref<map::stage_select::stage::mid::btn_start> btn_start_;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.part_info";

  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // The five lines of the tower's rules.
  static std::string str_info();

 private:
  engine::ref<map::stage_select::stage::stage_lv> stage_lv_;
  engine::ref<map::stage_select::stage::stage_info_ui> stage_info_;
};

class part_stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.part_stage";
  enum type : int32_t { INFO = 0, ENEMY = 1 };

  void init() override;
  // params[0]: the scene; false for none or -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  type current_type() const { return part_base_ ? part_base_->current_type() : INFO; }
  stage_mid* mid() const { return stage_mid_.get(); }

 private:
  engine::ref<stage_mid> stage_mid_;
  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_infinity_tower::select
