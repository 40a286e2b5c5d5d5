#pragma once
// The select popup's STAGE panel: the arena shown as a map stage. The
// middle area shows the field with my arena team and card set, a label
// counts the season down, four sub-tabs explain the arena (standing,
// rules, score, reward); the start button and the free entry counter sit
// beside them. The panel answers the popup's refresh with the arena scene.
#include <cstdint>
#include <memory>
#include <string_view>

#include "arena/screens/stage_mid.h"
#include "engine/ref.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

class part_stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_stage";
  enum type : int32_t { INFO = 0, RULE = 1, SCORE = 2, REWARD = 3 };

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // params[0]: the scene; false for none or -1. INFO on the first refresh,
  // the chosen sub-tab afterwards.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  type current_type() const { return part_base_ ? part_base_->current_type() : INFO; }
  int32_t scene_index() const { return scene_index_; }
  stage_mid* get_stage_mid() const { return stage_mid_.get(); }
  part_interface* get_part(type in_type) const { return part_base_ ? part_base_->get_part(in_type) : nullptr; }

 private:
  bool refresh_current_part();
  void onStandardRefresh() { refresh_current_part(); }

  engine::ref<stage_mid> stage_mid_;
  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_pvp_basic::pvp_basic_select_stage
