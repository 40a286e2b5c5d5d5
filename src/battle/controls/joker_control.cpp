#include "battle/controls/joker_control.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"

namespace ns_scene_ingame {

multicast_event<void()>& joker_control::refresh_event() const { return game_event_mgr::instance().event_joker_control_refresh; }

bool joker_control::is_auto() const { return game_info_mgr::instance().is_joker_control_auto(); }

bool joker_control::toggle() const { return game_info_mgr::instance().joker_control_toggle(); }

}  // namespace ns_scene_ingame
