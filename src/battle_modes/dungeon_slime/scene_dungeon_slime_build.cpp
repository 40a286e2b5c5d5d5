/*
 * Describes what this mode adds to a battle scene and hands it to the shared builder. The hooks
 * supply the HUD component, the reward list it shows and the scene component.
 */
#include "battle_modes/dungeon_slime/scene_dungeon_slime_build.h"

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/dungeon_boss/reward_list.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/dungeon_slime/brain.h"
#include "battle_modes/dungeon_slime/controller.h"
#include "battle_modes/dungeon_slime/hud.h"
#include "battle_modes/dungeon_slime/scene_dungeon_slime.h"
#include "engine/game_object.h"

namespace ns_scene_dungeon_slime {

void build_scene_dungeon_slime() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_dungeon_slime::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = [](engine::game_object& io_root, ns_scene_ingame::hud_abstract& io_hud,
                             ns_scene_ingame::press_key_help*) {
    ns_scene_dungeon_boss::reward_list* list = ns_scene_dungeon_boss::add_reward_list(io_root);
    // Without merging, two equal rewards stay two entries instead of one.
    list->set_merges(false);
    // The cast holds because add_hud in these same parts creates a hud; change both hooks
    // together.
    static_cast<hud&>(io_hud).set_reward(list);
  };
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_dungeon_slime>(); };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_dungeon_slime
