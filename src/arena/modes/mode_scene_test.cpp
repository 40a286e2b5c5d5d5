// The modes ask the scene manager which scenes are dungeons and dark eye
// stages, and answer "no" while none lives.
#include "arena/modes/mode_scene.h"

#include <gtest/gtest.h>

#include "arena/pvp/pvp_test_fixture.h"

namespace pvp_test {
namespace {

class mode_scene : public fixture {};

TEST_F(mode_scene, the_scene_managers_table_decides_and_a_battle_scene_runs_only_when_loaded) {
  const struct {
    int32_t scene;
    bool dungeon, dark_eye;
  } cases[] = {{S::DUNGEON_BOSS, true, false},  {S::DUNGEON_MARTIN, true, false}, {22, false, true},
               {25, false, true},              {S::PVP_BASIC, false, false},     {-1, false, false},
               {S::END, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ns_modes::is_dungeon(c.scene), c.dungeon) << c.scene;
    EXPECT_EQ(ns_modes::is_dark_eye(c.scene), c.dark_eye) << c.scene;
  }
  EXPECT_EQ(ns_modes::running_dungeon(), -1) << "the map is loaded";
  EXPECT_EQ(ns_modes::running_dark_eye(), -1);
}

}  // namespace
}  // namespace pvp_test
