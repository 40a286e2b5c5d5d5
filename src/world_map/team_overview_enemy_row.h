#pragma once
// Where the team overview draws a stage's enemies: the boss in front near
// the right edge, every other entry behind it, a monster repeated by the
// stage's normal enemy count (1..10), 5 apart, at random heights of its
// position type. The heights draw from the presentation source, so opening
// the overview never changes a battle.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "world_map/stage_unit_data.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage::mid {

class util_right_team_monster {
 public:
  static constexpr float BOSS_Y = -190.0f;
  static constexpr float BOSS_SCALE = 0.4f;
  static constexpr float UNIT_SCALE = 0.5f;
  static constexpr float COPY_STEP_X = 5.0f;
  static constexpr int32_t COPIES_MAX = 10;
  static constexpr int32_t BIG_BOSS_INDEX = 98;

  static constexpr int32_t TOWER_COPIES = 10;
  struct placement {
    std::shared_ptr<stage_unit_data> entry;
    float x = 0.0f;
    float y = 0.0f;
    float scale = UNIT_SCALE;
    // The unit drawn (-1, -1 for an entry without unit data).
    int32_t unit_type = -1;
    int32_t unit_index = -1;
  };

  // Entries up to the capped progress level (at least 1), in the table's order.
  static std::vector<std::shared_ptr<stage_unit_data>> make_enemy_list(const stage_data& in_stage, int32_t in_lv);
  // The pictures of a stage's enemies against a land `in_pos_right` wide.
  std::vector<placement> make(const stage_data& in_stage, float in_pos_right,
                              engine::random_source& io_random = engine::presentation_random()) const;
  // The one monster of a dungeon scene; none for another scene.
  static std::vector<placement> make_dungeon(int32_t in_scene_index, float in_pos_right);
  // A tower floor's monsters: the first boss in front, every other known
  // monster ten times behind it; none below floor 1.
  std::vector<placement> make_infinity_tower(int32_t in_floor, float in_pos_right,
                                             engine::random_source& io_random = engine::presentation_random()) const;
  // The dungeon scene's monster; -1 for another scene.
  static int32_t dungeon_monster_index(int32_t in_scene_index);
  static float get_boss_pos_x_offset(int32_t in_monster_index) {
    return in_monster_index == BIG_BOSS_INDEX ? 120.0f : 100.0f;
  }
};

}  // namespace map::stage_select::stage::mid
