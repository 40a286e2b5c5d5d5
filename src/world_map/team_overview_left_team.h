#pragma once
// Where the team overview draws the player's side: a hero by its slot of
// the three-by-three formation (sky units higher), its soldiers around it,
// and, when defending, the crystal, the two towers and the line; all 200
// further right in guild mode.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/vec.h"
#include "frame/shared_enums.h"

namespace engine {
class game_object;
}

namespace map {
class stage_data;
}

namespace map::stage_select::stage::mid {

class util_left_team {
 public:
  static constexpr float SCALE = 0.5f;
  static constexpr float GUILD_OFFSET_X = 200.0f;

  struct defense_obj {
    int32_t index;
    engine::vec2 pos;
  };

  // The pictures of the player's party of the scene and set under in_land:
  // each owned hero by its slot, then its placed soldiers; none without a party.
  static std::optional<std::vector<engine::game_object*>> make(engine::game_object* in_land, int32_t in_scene_index,
                                                               int32_t in_set_index, float in_offset_x);
  // The same with the guild war's defence party of the region.
  static std::optional<std::vector<engine::game_object*>> make_guild_party(engine::game_object* in_land,
                                                                           int32_t in_scene_index,
                                                                           int32_t in_stage_index, float in_offset_x);
  static void make_defense_obj(std::vector<engine::game_object*>& io_list, engine::game_object* in_land,
                               float in_offset_x);

  // Slots 0..8 only; none for another slot.
  static std::optional<engine::vec2> hero_pos(int32_t in_slot, int32_t in_pos_type, float in_offset_x);
  static float get_hero_pos_y(int32_t in_row, int32_t in_pos_type);
  // Around the hero by the soldier's placement (0..7); none for another.
  static std::optional<engine::vec2> soldier_pos(int32_t in_position, engine::vec2 in_hero_pos);
  static std::vector<defense_obj> defense_objs(float in_offset_x);
  // DEFENSE without a stage or outside guild mode; in guild mode with a
  // stage, DEFENSE of a region nobody holds.
  static bool check_defense_mode(map_enum::battle_type in_type, const stage_data* in_stage);
};

}  // namespace map::stage_select::stage::mid
