/*
 * Logs a missing list or hint in init() and then skips it in the resets, so a HUD that was given
 * only one of the two still resets the rest.
 */
#include "battle_modes/dungeon_boss/hud.h"

#include "frame/log_mgr.h"

namespace ns_scene_dungeon_boss {

void hud::init() {
  hud_abstract::init();
  if (!reward_) log_mgr::instance().log_error(TAG, "reward");
  if (!press_key_help_) log_mgr::instance().log_error(TAG, "press_key_help");
}

void hud::reset() {
  hud_abstract::reset();
  reset_reward();
  reset_press_key_help();
}

void hud::reset_reward() {
  if (reward_list* list = reward_.get()) list->reset();
}

void hud::reset_press_key_help() {
  if (ns_scene_ingame::press_key_help* help = press_key_help_.get()) help->reset();
}

}  // namespace ns_scene_dungeon_boss
