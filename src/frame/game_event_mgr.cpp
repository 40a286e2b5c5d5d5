/*
 * Implements the raise operations that do more than forward: one turns away a team value, one can
 * override its argument, and one hands delivery to the timer service, whose callback comes back
 * through onDispatchSceneChange.
 */
#include "frame/game_event_mgr.h"

#include "frame/timer.h"

namespace {
constexpr float k_scene_change_delay_sec = 0.01f;
}

game_event_mgr& game_event_mgr::instance() {
  static game_event_mgr hub;
  return hub;
}

bool game_event_mgr::dispatch_revival_one(ns_team::team_enum::team_type in_team, float in_hp_ratio,
                                          ns_frame::vec2 in_pos, int32_t in_unit_id,
                                          float in_invincible_time) {
  if (in_team == ns_team::team_enum::NONE) return false;
  return event_revival_one.dispatch(in_team, in_hp_ratio, in_pos, in_unit_id, in_invincible_time);
}

bool game_event_mgr::dispatch_goods_visible(bool in_is_visible) {
  const bool hidden = is_playing_goods_hide_ != nullptr && is_playing_goods_hide_();
  return event_goods_visible.dispatch(hidden ? false : in_is_visible);
}

bool game_event_mgr::dispatch_scene_change() {
  // With no subscriber no timer is started, so a handler added within the delay is not called for
  // this raise.
  if (event_scene_change.empty()) return false;
  ns_timer::timer* service = ns_timer::timer::instance();
  if (service == nullptr) return false;
  // An answer other than 1 from the timer service is reported as false, the same as having no
  // listener.
  return service->start_using_sec(
             ns_timer::timer_enum::DISPATCH_SCENE_CHANGE, k_scene_change_delay_sec, true,
             [this](const ns_timer::timer_obj_list&) { onDispatchSceneChange(); }, nullptr, true) == 1;
}

void game_event_mgr::onDispatchSceneChange() { event_scene_change.dispatch(); }

void game_event_mgr::set_is_playing_goods_hide(bool (*in_check)()) { is_playing_goods_hide_ = in_check; }
