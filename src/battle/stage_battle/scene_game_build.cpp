/*
 * Fills in the parts that differ for this scene and hands them to build_battle_scene, which takes
 * the HUD, its widgets and the scene component as callbacks on the root.
 */
#include "battle/stage_battle/scene_game_build.h"

#include "battle/stage_battle/auto_stage_stop.h"
#include "battle/stage_battle/hud.h"
#include "battle/stage_battle/scene_game.h"
#include "engine/game_object.h"

namespace ns_scene_game {

void build_scene_game() {
  battle_scene_parts parts;
  parts.root_name = scene_game::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = [](engine::game_object& io_root, ns_scene_ingame::hud_abstract& io_hud,
                            ns_scene_ingame::press_key_help* in_help) {
    // The cast is unchecked and relies on add_hud above having made a hud; changing the type there
    // means changing it here.
    static_cast<hud&>(io_hud).set_press_key_help(in_help);
    placed_hud_button(&io_root, "btn_auto_stage_stop", 1, "AUTO_STAGE_STOP")->add_component<auto_stage_stop>();
  };
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_game>(); };
  build_battle_scene(parts);
}

}  // namespace ns_scene_game
