/*
 * Supplies auto_toggle_button with the refresh event, the reader and the switch for automatic
 * jokers; the setting itself lives in game_info_mgr, so this class keeps no copy.
 */
#include "battle/controls/joker_control.h"

#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"

namespace ns_scene_ingame {

namespace {

multicast_event<void()>& refresh_event() { return game_event_mgr::instance().event_joker_control_refresh; }
bool is_auto() { return game_info_mgr::instance().is_joker_control_auto(); }
bool toggle() { return game_info_mgr::instance().joker_control_toggle(); }

const auto_toggle_button::setting SETTING{joker_control::TAG, refresh_event, is_auto, toggle};

}  // namespace

joker_control::joker_control() : auto_toggle_button(SETTING) {}

}  // namespace ns_scene_ingame
