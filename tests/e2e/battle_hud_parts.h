#pragma once
// The stage battle's HUD, where the battle tests find its controls.
#include "battle/stage_battle/scene_game.h"
#include "engine/game_object.h"

namespace e2e_support {

// The HUD's root under the battle scene's HUD canvas; null outside the battle.
inline engine::game_object* battle_hud_root() {
  engine::game_object* root = engine::find(ns_scene_game::scene_game::ROOT_NAME);
  return root ? root->find_child("obj_canvas_hud/hud") : nullptr;
}

}  // namespace e2e_support
