/*
 * Logs a missing reward list at init and empties the list on every reset, doing nothing when the
 * reference is null.
 */
#include "battle_modes/dungeon_slime/hud.h"

#include "frame/log_mgr.h"

namespace ns_scene_dungeon_slime {

void hud::init() {
  hud_abstract::init();
  if (!reward_) log_mgr::instance().log_error(TAG, "reward");
}

void hud::reset() {
  hud_abstract::reset();
  reset_reward();
}

void hud::reset_reward() {
  if (ns_scene_dungeon_boss::reward_list* list = reward_.get()) list->reset();
}

}  // namespace ns_scene_dungeon_slime
