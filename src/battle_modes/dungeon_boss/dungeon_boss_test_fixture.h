#pragma once
// Tests only: the boss dungeon's scene "dungeon_boss" over the dungeons' test
// fixture, as the current scene 6.
#include "battle_modes/dungeon/dungeon_mode_test_fixture.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/controller.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"

namespace ns_scene_dungeon_boss {

class dungeon_boss_test : public ns_scene_dungeon::dungeon_mode_test<scene_dungeon_boss, build_scene_dungeon_boss> {
 protected:
  static constexpr int32_t BOSS = SCENE;
};

}  // namespace ns_scene_dungeon_boss
