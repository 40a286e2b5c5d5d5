#pragma once
// The slime dungeon's brain: the pattern's brain over its scene, with RESET
// in the camera trip's place.
#include <memory>

#include "battle_modes/dungeon_slime/game_data.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime.h"
#include "battle_modes/dungeon_slime/state_reset.h"
#include "battle_modes/pattern/mode_brain.h"

namespace ns_scene_dungeon_slime {

class brain : public ns_battle_mode::mode_brain<scene_dungeon_slime, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    if (in_type == enums::RESET) return std::make_unique<state_reset<scene_dungeon_slime>>();
    return mode_brain::make_state(in_type);
  }
};

}  // namespace ns_scene_dungeon_slime
