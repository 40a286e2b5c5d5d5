/*
 * Fills a parts record with the tower's root name and two callbacks, one attaching the HUD and one
 * the scene component to the root they are given, then hands it to the shared battle scene
 * builder.
 */
#include "battle_modes/infinity_tower/scene_infinity_tower_build.h"

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/controller.h"
#include "battle_modes/infinity_tower/hud.h"
#include "battle_modes/infinity_tower/scene_infinity_tower.h"
#include "engine/game_object.h"

namespace ns_scene_infinity_tower {

void build_scene_infinity_tower() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_infinity_tower::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_infinity_tower>(); };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_infinity_tower
