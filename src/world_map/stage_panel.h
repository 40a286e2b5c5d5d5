#pragma once
// The stage select's STAGE tab: the upper half (`stage_mid`: the preview,
// the start and stay buttons) and the lower tabs INFO, REWARD and ENEMY.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/tutorial_enum.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/team_overview.h"
#include "world_map/team_overview_card_list.h"

namespace map::stage_select::stage {

namespace mid {

class stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.stage_mid";

  bool add_event() override;
  // False for scene -1 or an unknown stage.
  bool refresh(int32_t in_scene_index, int32_t in_stage_index);
  btn_start* start_button() const { return btn_start_.get(); }
  btn_stay* stay_button() const { return btn_stay_.get(); }
  overview_abstract* overview() const { return overview_.get(); }
  card_list_abstract* card_row() const { return card_.get(); }

 protected:
  void awake() override;

 private:
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

  engine::ref<overview_abstract> overview_;
  engine::ref<card_list_abstract> card_;
  engine::ref<btn_start> btn_start_;
  engine::ref<btn_stay> btn_stay_;
};

}  // namespace mid

class stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.stage";
  enum type : int32_t { INFO = 0, REWARD = 1, ENEMY = 2 };

  void init() override;
  // [scene, stage]: the upper half, then the INFO tab; another stage than the
  // shown one refreshes every tab again.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  void onClickTab(type in_type);
  bool set_part(type in_type);
  mid::stage_mid* stage_mid() const { return stage_mid_.get(); }
  type current_type() const { return part_base_ ? part_base_->current_type() : INFO; }

 private:
  engine::ref<mid::stage_mid> stage_mid_;
  // Clears every tab's refreshed mark.
  void reset_parts();

  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
};

}  // namespace map::stage_select::stage
