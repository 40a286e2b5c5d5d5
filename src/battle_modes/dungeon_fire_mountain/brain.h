#pragma once
// The fire mountain's brain: the pattern's brain over its scene, with its
// own camera trip.
#include <memory>

#include "battle_modes/dungeon_fire_mountain/game_data.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "battle_modes/dungeon_fire_mountain/state_camera_trip.h"
#include "battle_modes/pattern/mode_brain.h"

namespace ns_scene_dungeon_fire_mountain {

class brain : public ns_battle_mode::mode_brain<scene_dungeon_fire_mountain, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    if (in_type == enums::CAMERA_TRIP) return std::make_unique<state_camera_trip<scene_dungeon_fire_mountain>>();
    return mode_brain::make_state(in_type);
  }
};

}  // namespace ns_scene_dungeon_fire_mountain
