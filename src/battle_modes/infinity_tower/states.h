#pragma once
// The tower's camera trip: no sweep. It completes on its first frame after
// the start banner; against a defended crystal the scroll's right bound
// stands 1.4 beyond it for the whole battle (the stage battle's bound).
#include "battle/stage_battle/state_camera_trip.h"

namespace ns_scene_infinity_tower {

class scene_infinity_tower;

class state_camera_trip : public ns_scene_game::state_camera_trip<scene_infinity_tower> {
 public:
  void enter(scene_infinity_tower* in_scene) override;
};

}  // namespace ns_scene_infinity_tower
