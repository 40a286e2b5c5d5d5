#pragma once
// The controller of a dungeon whose kills drop rewards: the pattern's
// controller with the mode's reward maker, whose `take_dead_reward(dead,
// level)` gets every enemy death with the level being played.
#include <memory>

#include "battle_modes/pattern/mode_controller.h"
#include "frame/unit_dead_data.h"

namespace ns_scene_dungeon {

template <class S, class UtilReward>
class dungeon_drop_controller : public ns_battle_mode::mode_controller<S> {
 public:
  // The frame's, then this mode's reward maker.
  void init() override {
    ns_scene_ingame::controller_abstract::init();
    this->util_reward_ = std::make_unique<UtilReward>();
  }
  // The mode's kill drop; false without this mode's reward maker or data.
  bool take_dead_reward(const ns_unit::unit_dead_data& in_dead_data) override {
    auto* rewards = dynamic_cast<UtilReward*>(this->util_reward_.get());
    const auto* data = this->game_data_concrete();
    if (rewards == nullptr || data == nullptr) return false;
    return rewards->take_dead_reward(&in_dead_data, data->current_lv());
  }
};

}  // namespace ns_scene_dungeon
