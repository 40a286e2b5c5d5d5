#pragma once
// The stage battle's data: the clear gold of the last played stage at the
// level being played, after the team-wide buffs.
#include <cstdint>

#include "battle/frame/game_data_abstract.h"
#include "world_map/stage_data.h"

namespace ns_scene_game {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  // False without a last played stage.
  bool refresh_after_global_buff_setting() override;
  // False without a stage or for a level of 0 or less.
  bool set_clear_gold(const map::stage_data* in_stage, int32_t in_lv);
};

}  // namespace ns_scene_game
