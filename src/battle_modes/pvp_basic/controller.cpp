/*
 * Installs the arena's own reward maker after the base init, so that it is the one left in place.
 */
#include "battle_modes/pvp_basic/controller.h"

#include <memory>

#include "battle_modes/pvp_basic/brain.h"
#include "battle_modes/pvp_basic/util_reward.h"

namespace ns_scene_pvp_basic {

void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_pvp_basic::util_reward>();
}

}  // namespace ns_scene_pvp_basic
