#include "arena/modes/select_enter.h"

#include <memory>

#include "frame/game_event_mgr.h"
#include "frame/scene_mgr.h"
#include "ui/popup.h"

namespace ns_modes {

bool enter_battle_scene(ns_popup::popup& io_popup, bool& io_is_clicked, int32_t in_scene_index,
                        int32_t in_running_scene_index) {
  if (in_scene_index == in_running_scene_index) {
    if (!game_event_mgr::instance().dispatch_game_reset()) return false;
    io_popup.hide(true);
    return true;
  }
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  // A scene switch may destroy the popup (and the flag with it) before it returns.
  io_is_clicked = true;
  const std::shared_ptr<const bool> alive = io_popup.listener_life().state();
  const bool switched = scenes->change_scene(in_scene_index, true, false, true) == 1;
  if (*alive && !switched) io_is_clicked = false;
  return switched;
}

}  // namespace ns_modes
