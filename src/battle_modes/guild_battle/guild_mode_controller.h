#pragma once
// The guild battles' controller: the pattern's, but it listens to the
// frame's events only (the result states are entered by the clear and fail
// states themselves), no key skips the camera trip and no kill drops
// anything. The reward maker gives nothing either.
#include <memory>

#include "battle_modes/guild_battle/util_reward.h"
#include "battle_modes/pattern/mode_controller.h"

namespace ns_scene_guild_battle {

template <class S>
class guild_mode_controller : public ns_battle_mode::mode_controller<S> {
 public:
  void init() override {
    ns_scene_ingame::controller_abstract::init();
    this->util_reward_ = std::make_unique<util_reward>();
  }
  bool add_event() override { return ns_scene_ingame::controller_abstract::add_event(); }
  bool take_dead_reward(const ns_unit::unit_dead_data&) override { return false; }
  bool check_press_key() override { return false; }
};

}  // namespace ns_scene_guild_battle
