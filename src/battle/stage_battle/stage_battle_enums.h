#pragma once
// The stage battle's state indexes; the brain keys its states by them.
namespace ns_scene_game::enums {

enum state_type : int {
  NONE = -1,
  IDLE = 0,
  BRIDGE = 1,
  MAKE_MY_TEAM = 2,
  MAKE_ENEMY_TEAM = 3,
  MAKE_ETC = 4,
  READY = 5,
  BATTLE = 6,
  CLEAR = 7,
  FAIL = 8,
  CAMERA_TRIP = 9,
  REWARD_CARD = 10,
  CLEAR_RESULT = 11,
  FAIL_RESULT = 12,
  END = 13,
};

}  // namespace ns_scene_game::enums

namespace ns_scene_game {

// The numbering as a type: the states written over any battle scene read
// their numbers from the scene's `state_numbers`.
struct state_numbers {
  using enum enums::state_type;
};

}  // namespace ns_scene_game
