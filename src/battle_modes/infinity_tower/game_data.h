#pragma once
// The tower's battle data: the level played is the tower's current floor.
#include <cstdint>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "battle/frame/game_data_abstract.h"

namespace ns_scene_infinity_tower {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  int32_t current_lv() const override { return ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(); }
};

}  // namespace ns_scene_infinity_tower
