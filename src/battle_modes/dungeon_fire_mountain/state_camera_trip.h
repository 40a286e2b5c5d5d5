#pragma once
// The fire mountain's camera trip: it starts at the right end of the field,
// waits 1.5 s, pans slowly (10 s) to the left end and shows the start banner
// as the pan ends. A skip completes it at once, without the banner.
#include "battle_modes/pattern/mode_states.h"

namespace ns_scene_dungeon_fire_mountain {

template <class S>
class state_camera_trip : public ns_battle_mode::state_camera_trip<S> {
  using base = ns_battle_mode::state_camera_trip<S>;

 public:
  static constexpr float READY_LEFT_TIME = 1.5f;
  static constexpr float MOVE_LEFT_TIME = 10.0f;

  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  bool move_left();
  void update_step();
};

}  // namespace ns_scene_dungeon_fire_mountain
