#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain_build.h"

#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/dungeon_fire_mountain/brain.h"
#include "battle_modes/dungeon_fire_mountain/controller.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "engine/game_object.h"

namespace ns_scene_dungeon_fire_mountain {

void build_scene_dungeon_fire_mountain() {
  ns_scene_dungeon_boss::build_scene_with_drop_list(scene_dungeon_fire_mountain::ROOT_NAME, [](engine::game_object& io_root) {
    return io_root.add_component<scene_dungeon_fire_mountain>();
  });
}

}  // namespace ns_scene_dungeon_fire_mountain
