#pragma once
// The tower's HUD: the frame's, whose stage label shows the floor.
#include <string_view>

#include "battle/frame/hud_abstract.h"

namespace ns_scene_infinity_tower {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_infinity_tower.hud";
};

}  // namespace ns_scene_infinity_tower
