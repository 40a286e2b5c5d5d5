/*
 * Fills the shared builder's parts with a root name and three callbacks that add the HUD, hand it
 * the skip hint and add the scene, then lets that builder do the work.
 */
#include "battle_modes/dark_eye/scene_dark_eye_build.h"

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/dark_eye/brain.h"
#include "battle_modes/dark_eye/controller.h"
#include "battle_modes/dark_eye/hud.h"
#include "battle_modes/dark_eye/scene_dark_eye.h"
#include "engine/game_object.h"

namespace ns_scene_dark_eye {

void build_scene_dark_eye() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_dark_eye::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = [](engine::game_object&, ns_scene_ingame::hud_abstract& io_hud,
                             ns_scene_ingame::press_key_help* in_help) {
    // The cast is unchecked: it holds only while the HUD passed in is the type `add_hud` adds.
    static_cast<hud&>(io_hud).set_press_key_help(in_help);
  };
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_dark_eye>(); };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_dark_eye
