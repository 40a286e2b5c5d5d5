#pragma once
// The select popup's STAGE panel: the arena's start button and its free
// entry counter. The panel answers the popup's refresh with the arena scene.
#include <cstdint>
#include <string_view>

#include "ui/part_abstract.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

class part_stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_stage";

  void init() override {}
  // params[0]: the scene; false for none or -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int32_t scene_index() const { return scene_index_; }

 private:
  int32_t scene_index_ = -1;
};

}  // namespace ns_pvp_basic::pvp_basic_select_stage
