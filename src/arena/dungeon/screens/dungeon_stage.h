#pragma once
// The dungeon select popup's right side: the preview with my team and card
// row and the free-key reset countdown above three tabs (the dungeon's info,
// its rewards and its enemies at the last played level). Every refresh
// shows the info tab again.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/modes/scene_stage_mid.h"
#include "arena/modes/scene_stage_panel.h"
#include "engine/ref.h"
#include "ui/part_abstract.h"
#include "world_map/stage_panel_info.h"

namespace ns_dungeon {

class stage_mid : public ns_modes::scene_stage_mid {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.stage_mid";
  static constexpr std::string_view RESET_KEY = "DUNGEON_KEY_RESET_COOLTIME";

  stage_mid() : scene_stage_mid(TAG, RESET_KEY) {}
  // Refused for -1 or a scene that is no dungeon.
  bool refresh(int32_t in_scene_index);
  bool add_event() override;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.part_info";
  void init() override;
  // [scene, ...]: the name with level and battle type, then the info text.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // The level of the max level, the battle type and the dungeon's info text.
  static std::string str_info(int32_t in_scene_index);

 private:
  engine::ref<map::stage_select::stage::stage_lv> stage_lv_;
  engine::ref<map::stage_select::stage::stage_info_ui> stage_info_;
};

class stage : public ns_modes::scene_stage_panel<stage_mid> {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.stage";
  void init() override;

 protected:
  bool is_mode_scene(int32_t in_scene_index) const override;
};

}  // namespace ns_dungeon
