/*
 * Runs the frame's HUD init and reset first, then reports a missing skip hint or resets the one
 * that is set.
 */
#include "battle_modes/dark_eye/hud.h"

#include "frame/log_mgr.h"

namespace ns_scene_dark_eye {

void hud::init() {
  hud_abstract::init();
  if (!press_key_help_) log_mgr::instance().log_error(TAG, "press_key_help");
}

void hud::reset() {
  hud_abstract::reset();
  reset_press_key_help();
}

void hud::reset_press_key_help() {
  if (ns_scene_ingame::press_key_help* help = press_key_help_.get()) help->reset();
}

}  // namespace ns_scene_dark_eye
