/*
 * Ties the camera toggle to shared state: game_info_mgr holds and flips the setting, while
 * game_event_mgr supplies the event that announces a refresh.
 */
#include "battle/controls/scroll_control.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"

namespace ns_scene_ingame {

multicast_event<void()>& scroll_control::refresh_event() const { return game_event_mgr::instance().event_scroll_control_refresh; }

bool scroll_control::is_auto() const { return game_info_mgr::instance().is_camera_control_auto(); }

bool scroll_control::toggle() const { return game_info_mgr::instance().camera_control_toggle(); }

}  // namespace ns_scene_ingame
