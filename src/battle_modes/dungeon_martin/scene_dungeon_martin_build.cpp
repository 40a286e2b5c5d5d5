/*
 * Hands the boss dungeon's builder this scene's root name and a callback that adds the scene
 * component to the root object; the callback needs the brain and controller headers, as the
 * scene's header only forward-declares those classes.
 */
#include "battle_modes/dungeon_martin/scene_dungeon_martin_build.h"

#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/dungeon_martin/brain.h"
#include "battle_modes/dungeon_martin/controller.h"
#include "battle_modes/dungeon_martin/scene_dungeon_martin.h"
#include "engine/game_object.h"

namespace ns_scene_dungeon_martin {

void build_scene_dungeon_martin() {
  ns_scene_dungeon_boss::build_scene_with_drop_list(scene_dungeon_martin::ROOT_NAME, [](engine::game_object& io_root) {
    return io_root.add_component<scene_dungeon_martin>();
  });
}

}  // namespace ns_scene_dungeon_martin
