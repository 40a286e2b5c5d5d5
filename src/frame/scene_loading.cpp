/*
 * Waits one frame in a coroutine, then asks the scene manager to finish the reserved change, with
 * a fixed fallback on refusal.
 */
#include "frame/scene_loading.h"

#include "frame/log_mgr.h"
#include "frame/scene_mgr.h"

namespace ns_scene_loading {

void scene_loading::awake() { start_routine(hand_over()); }

engine::routine scene_loading::hand_over() {
  co_await engine::next_frame();
  ns_scene::scene_mgr* mgr = ns_scene::scene_mgr::instance();
  if (!mgr) co_return;
  if (mgr->change_scene_from_loading() == 1) co_return;
  log_mgr::instance().log_error(TAG, "no scene to hand over to; recovering on the world map");
  // Clears the error flag and the current index, either of which could make change_scene refuse
  // the map.
  mgr->reset_scene(ns_scene::scene_enum::LOGIN);
  mgr->change_scene(ns_scene::scene_enum::MAP, false, false, true);
}

}  // namespace ns_scene_loading
