#pragma once
// The tower's controller: the pattern's without the answer events, with the
// stage pass: on a passable floor the stage-pass skill kills the whole enemy
// side at once, and a roll on the team's stage-pass ratio may skip the next
// floor too.
#include <cstdint>
#include <string_view>

#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "battle_modes/pattern/mode_controller.h"

namespace ns_scene_infinity_tower {

class controller : public ns_battle_mode::mode_controller<scene_infinity_tower> {
 public:
  static constexpr std::string_view TAG = "ns_scene_infinity_tower.controller";

  void init() override;
  bool add_event() override;
  void onStagePass();
  // A floor below the best one that is no boss floor.
  static bool is_stage_pass_enable(int32_t in_floor);
  // The next floor is passable and the roll accepts: the mark is set.
  static bool check_stage_pass_2();
};

}  // namespace ns_scene_infinity_tower
