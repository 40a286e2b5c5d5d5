#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain_build.h"

#include "battle/sides/team_pos_dungeon.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"
#include "battle_modes/dungeon_fire_mountain/brain.h"
#include "battle_modes/dungeon_fire_mountain/controller.h"
#include "battle_modes/dungeon_fire_mountain/scene_dungeon_fire_mountain.h"
#include "engine/game_object.h"

namespace ns_scene_dungeon_fire_mountain {

namespace {

using waves = ns_team::util_pos_dungeon_fire_mountain_enemy;
// The enemies hold their ground in waves 18 apart from the common field's
// first wave on, and my side cannot pass the enemy's crystal: the field runs
// on by the four further waves, so the last stands as far before the crystal
// as the first does on a common field.
constexpr float FIELD_WIDTH = ns_scene_game::FIELD_WIDTH + waves::WAVE_STEP * static_cast<float>(waves::WAVE_COUNT - 1);

}  // namespace

void build_scene_dungeon_fire_mountain() {
  ns_scene_dungeon_boss::build_scene_with_drop_list(
      scene_dungeon_fire_mountain::ROOT_NAME,
      [](engine::game_object& io_root) { return io_root.add_component<scene_dungeon_fire_mountain>(); }, FIELD_WIDTH);
}

}  // namespace ns_scene_dungeon_fire_mountain
