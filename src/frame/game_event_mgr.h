/*
 * Connects code that announces something with code that reacts to it, without either knowing the
 * other. For an event, the alias fixes the argument list, the public member holds the subscribers
 * and the raise operation passes its arguments to that member. The aliases leave the arguments
 * unnamed, so the parameter names of the raise operations tell what they mean. Three raise
 * operations have rules of their own and are defined out of line; the others are inline forwards.
 * Adding an event takes an alias, a member and a raise operation whose types agree.
 */
#pragma once
// The program-wide event hub: 60 named events, each a multicast event
// `event_<name>` with its handler type `delegate_<name>` and its raise
// operation `dispatch_<name>`, which answers whether anybody listened.
//
// Listeners derive from the listener bases (custom_callback.h,
// component_custom_callback.h): they subscribe in `add_event`, unsubscribe in
// `remove_event`, and a destroyed listener is never called again, not even by
// a dispatch already under way. The hub is created on first use, never reset,
// and keeps no history: a late subscriber does not see earlier dispatches.
// Main thread only.
//
// Exceptions to "call every handler now, in subscription order":
// - `dispatch_goods_visible` delivers false while the goods-hiding tutorial
//   runs (the check set with `set_is_playing_goods_hide`; none set: never);
// - `dispatch_revival_one` with team NONE calls nobody and answers false;
// - `dispatch_scene_change` calls its handlers 0.01 s of unscaled time later
//   through the timer service (type DISPATCH_SCENE_CHANGE, unique per type, so
//   two raises within the delay give one call); it answers whether that timer
//   started. Removing the timers of that type cancels the pending call.

#include <cstdint>
#include <string>

#include "frame/frame_types.h"
#include "frame/game_enum.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"

// The event members are public, so a listener subscribes on the member itself. Raising should go
// through the dispatch operations: calling dispatch on a member directly skips the goods-hiding
// check, the team test and the scene-change delay.
class game_event_mgr {
 public:
  // Answers the same object on each call; it is a function-local static, built by the first call
  // and destroyed at program exit, so callers may keep the reference but do not own it.
  static game_event_mgr& instance();

  // A second hub would have its own events, and a raise on one would not reach listeners
  // subscribed on the other.
  game_event_mgr(const game_event_mgr&) = delete;
  game_event_mgr& operator=(const game_event_mgr&) = delete;

  // Handler types, one per event (`delegate_text_show` returns a bool that no
  // dispatch reads).
  using delegate_game_state_set = void(game_enum::state);
  using delegate_game_start = void();
  using delegate_game_reset = void();
  using delegate_reward_card_hide = void();
  using delegate_stage_clear_packet_receive = void();
  using delegate_stage_fail_packet_receive = void();
  using delegate_game_speed_refresh = void();
  using delegate_skill_control_refresh = void();
  using delegate_joker_control_refresh = void();
  using delegate_scroll_control_refresh = void();
  using delegate_lang_loaded = void();
  using delegate_lang_type_set = void();
  using delegate_fps_print = void(int32_t);
  using delegate_game_fail = void();
  using delegate_text_show = bool(game_enum::text_type);
  using delegate_battle_time_refresh = void(int32_t);
  using delegate_revival_one = void(ns_team::team_enum::team_type, float, ns_frame::vec2, int32_t, float);
  using delegate_scroll_refresh = void();
  using delegate_goods_visible = void(bool);
  using delegate_click_bg_click = void();
  using delegate_click_bg_visible = void(bool);
  using delegate_click_bg_reset = void();
  using delegate_current_stage_pos_find = void();
  using delegate_bomb_time_refresh = void(int32_t);
  using delegate_bomb_time_hide = void();
  using delegate_resource_load_succ = void();
  using delegate_sound_load_succ = void();
  using delegate_data_load_succ = void();
  using delegate_save_data_load_succ = void();
  using delegate_save_data_load_offline_succ = void();
  using delegate_touch_back_btn = void();
  using delegate_menu_visible = void(bool);
  using delegate_platform_login = void();
  using delegate_debug = void(const std::string&);
  using delegate_debug_basic_info = void();
  using delegate_loading_progress = void(int32_t);
  using delegate_tactics_move_visible = void(bool);
  using delegate_loading_gauge_visible = void(bool);
  using delegate_survey_refresh = void();
  using delegate_login_title_visible = void(bool);
  using delegate_scene_change = void();
  using delegate_stage_text_visible = void(bool);
  using delegate_blink = void(ns_frame::color, float, float, float);
  using delegate_move_tween_start = void(bool, bool);
  using delegate_click_reset = void();
  using delegate_battle_end = void();
  using delegate_battle_type_set = void(map::map_enum::battle_type);
  using delegate_game_enter = void(bool);
  using delegate_auto_set_complete = void();
  using delegate_camera_move_complete = void();
  using delegate_skip_confirm = void();
  using delegate_stat_hide = void();
  using delegate_sleep_mode_visible = void(bool);
  using delegate_goods_refresh = void();
  using delegate_press_key_text_visible = void(bool);
  using delegate_tween_default_pos_refresh = void();
  using delegate_maintenance_reserve_refresh = void();
  using delegate_use_effect_refresh = void();
  using delegate_offline_mode_refresh = void();
  using delegate_stage_pass = void();

  // The events, in the order of the event table.
  multicast_event<delegate_game_state_set> event_game_state_set;                            // 1
  // An event without arguments says that something happened and nothing more; its handlers read
  // the state they need themselves, so that state must be up to date before the raise.
  multicast_event<delegate_game_start> event_game_start;                                    // 2
  multicast_event<delegate_game_reset> event_game_reset;                                    // 3
  multicast_event<delegate_reward_card_hide> event_reward_card_hide;                        // 4
  multicast_event<delegate_stage_clear_packet_receive> event_stage_clear_packet_receive;    // 5
  // Clear and fail are separate events, so a listener that waits for either packet subscribes to
  // both.
  multicast_event<delegate_stage_fail_packet_receive> event_stage_fail_packet_receive;      // 6
  // Does not carry the new speed, so store it before raising this.
  multicast_event<delegate_game_speed_refresh> event_game_speed_refresh;                    // 7
  multicast_event<delegate_skill_control_refresh> event_skill_control_refresh;              // 8
  multicast_event<delegate_joker_control_refresh> event_joker_control_refresh;              // 9
  multicast_event<delegate_scroll_control_refresh> event_scroll_control_refresh;            // 10
  multicast_event<delegate_lang_loaded> event_lang_loaded;                                  // 11
  multicast_event<delegate_lang_type_set> event_lang_type_set;                              // 12
  multicast_event<delegate_fps_print> event_fps_print;                                      // 13
  multicast_event<delegate_game_fail> event_game_fail;                                      // 14
  // Carries the kind of banner, from START (0) to LOSE (6), not the text, which is left to the
  // handler.
  multicast_event<delegate_text_show> event_text_show;                                      // 15
  // Carries a whole number, while game_enum::BATTLE_DURATION is a float: a raiser counting in
  // floats loses the fraction on conversion, so 299.7 arrives as 299.
  multicast_event<delegate_battle_time_refresh> event_battle_time_refresh;                  // 16
  // The order is team, hp ratio, position, unit id, invincible time. The numbers convert into one
  // another implicitly, so a raise with two of them swapped still compiles.
  multicast_event<delegate_revival_one> event_revival_one;                                  // 17
  multicast_event<delegate_scroll_refresh> event_scroll_refresh;                            // 18
  // Handlers take the flag as the final decision: it may be false although the raiser asked for
  // true.
  multicast_event<delegate_goods_visible> event_goods_visible;                              // 19
  multicast_event<delegate_click_bg_click> event_click_bg_click;                            // 20
  multicast_event<delegate_click_bg_visible> event_click_bg_visible;                        // 21
  // Separate from event_click_reset further down; raising one does not raise the other.
  multicast_event<delegate_click_bg_reset> event_click_bg_reset;                            // 22
  multicast_event<delegate_current_stage_pos_find> event_current_stage_pos_find;            // 23
  // The hub gives no meaning to a time of 0; hiding has its own event next to this one.
  multicast_event<delegate_bomb_time_refresh> event_bomb_time_refresh;                      // 24
  multicast_event<delegate_bomb_time_hide> event_bomb_time_hide;                            // 25
  // This and the next four report separate loads. The hub does not combine them, so a listener
  // that needs several done must keep track itself.
  multicast_event<delegate_resource_load_succ> event_resource_load_succ;                    // 26
  multicast_event<delegate_sound_load_succ> event_sound_load_succ;                          // 27
  multicast_event<delegate_data_load_succ> event_data_load_succ;                            // 28
  multicast_event<delegate_save_data_load_succ> event_save_data_load_succ;                  // 29
  multicast_event<delegate_save_data_load_offline_succ> event_save_data_load_offline_succ;  // 30
  // Handlers return nothing, so one of them cannot report through its return that it has dealt
  // with the press.
  multicast_event<delegate_touch_back_btn> event_touch_back_btn;                            // 31
  multicast_event<delegate_menu_visible> event_menu_visible;                                // 32
  multicast_event<delegate_platform_login> event_platform_login;                            // 33
  // The text is passed by reference to the raiser's string, so a handler that wants it after the
  // call must copy it.
  multicast_event<delegate_debug> event_debug;                                              // 34
  multicast_event<delegate_debug_basic_info> event_debug_basic_info;                        // 35
  multicast_event<delegate_loading_progress> event_loading_progress;                        // 36
  multicast_event<delegate_tactics_move_visible> event_tactics_move_visible;                // 37
  // Independent of event_loading_progress: raising a new progress value does not raise this event,
  // so showing the gauge takes a raise of its own.
  multicast_event<delegate_loading_gauge_visible> event_loading_gauge_visible;              // 38
  multicast_event<delegate_survey_refresh> event_survey_refresh;                            // 39
  multicast_event<delegate_login_title_visible> event_login_title_visible;                  // 40
  // Raised from onDispatchSceneChange when the timer fires, so handlers run from the timer
  // callback and not inside the call that asked for the change.
  multicast_event<delegate_scene_change> event_scene_change;                                // 41
  multicast_event<delegate_stage_text_visible> event_stage_text_visible;                    // 42
  // After the colour come three floats in the order duration, source alpha, destination alpha; a
  // swap among them still compiles.
  multicast_event<delegate_blink> event_blink;                                              // 43
  // The first flag is show, the second direct.
  multicast_event<delegate_move_tween_start> event_move_tween_start;                        // 44
  multicast_event<delegate_click_reset> event_click_reset;                                  // 45
  // Carries no outcome, so a handler that needs to know how the battle ended must find out
  // elsewhere.
  multicast_event<delegate_battle_end> event_battle_end;                                    // 46
  multicast_event<delegate_battle_type_set> event_battle_type_set;                          // 47
  multicast_event<delegate_game_enter> event_game_enter;                                    // 48
  multicast_event<delegate_auto_set_complete> event_auto_set_complete;                      // 49
  multicast_event<delegate_camera_move_complete> event_camera_move_complete;                // 50
  multicast_event<delegate_skip_confirm> event_skip_confirm;                                // 51
  multicast_event<delegate_stat_hide> event_stat_hide;                                      // 52
  multicast_event<delegate_sleep_mode_visible> event_sleep_mode_visible;                    // 53
  // Not subject to the goods-hiding check, which is applied to event_goods_visible alone.
  multicast_event<delegate_goods_refresh> event_goods_refresh;                              // 54
  multicast_event<delegate_press_key_text_visible> event_press_key_text_visible;            // 55
  multicast_event<delegate_tween_default_pos_refresh> event_tween_default_pos_refresh;      // 56
  multicast_event<delegate_maintenance_reserve_refresh> event_maintenance_reserve_refesh;   // 57
  multicast_event<delegate_use_effect_refresh> event_use_effect_refresh;                    // 58
  // Does not say whether the mode is on or off; the handler has to look that up.
  multicast_event<delegate_offline_mode_refresh> event_offline_mode_refresh;                // 59
  multicast_event<delegate_stage_pass> event_stage_pass;                                    // 60

  // Raise operations: true when at least one handler was subscribed.
  bool dispatch_game_state_set(game_enum::state in_state) { return event_game_state_set.dispatch(in_state); }
  // The handlers run inside this call, so whatever they change has happened when it returns, and a
  // slow handler holds up the raiser.
  bool dispatch_game_start() { return event_game_start.dispatch(); }
  bool dispatch_game_reset() { return event_game_reset.dispatch(); }
  bool dispatch_reward_card_hide() { return event_reward_card_hide.dispatch(); }
  bool dispatch_stage_clear_packet_receive() { return event_stage_clear_packet_receive.dispatch(); }
  bool dispatch_stage_fail_packet_receive() { return event_stage_fail_packet_receive.dispatch(); }
  bool dispatch_game_speed_refresh() { return event_game_speed_refresh.dispatch(); }
  bool dispatch_skill_control_refresh() { return event_skill_control_refresh.dispatch(); }
  bool dispatch_joker_control_refresh() { return event_joker_control_refresh.dispatch(); }
  bool dispatch_scroll_control_refresh() { return event_scroll_control_refresh.dispatch(); }
  bool dispatch_lang_loadedd() { return event_lang_loaded.dispatch(); }
  bool dispatch_lang_type_set() { return event_lang_type_set.dispatch(); }
  bool dispatch_fps_print(int32_t in_fps) { return event_fps_print.dispatch(in_fps); }
  bool dispatch_game_fail() { return event_game_fail.dispatch(); }
  // A handler that returns false still leaves this true: the answer tells that somebody listened,
  // not what the handlers returned.
  bool dispatch_text_show(game_enum::text_type in_type) { return event_text_show.dispatch(in_type); }
  bool dispatch_battle_time_refresh(int32_t in_time) { return event_battle_time_refresh.dispatch(in_time); }
  // False has two causes, team NONE or no subscriber, and the raiser cannot tell them apart from
  // the answer.
  bool dispatch_revival_one(ns_team::team_enum::team_type in_team, float in_hp_ratio, ns_frame::vec2 in_pos,
                            int32_t in_unit_id, float in_invincible_time);
  bool dispatch_scroll_refresh() { return event_scroll_refresh.dispatch(); }
  // The check is asked at each raise. While it answers true, both true and false arrive as false.
  // Nothing is sent again when it later answers false, so listeners are left with false until
  // somebody raises true anew.
  bool dispatch_goods_visible(bool in_is_visible);
  bool dispatch_click_bg_click() { return event_click_bg_click.dispatch(); }
  bool dispatch_click_bg_visible(bool in_is_visible) {
    return event_click_bg_visible.dispatch(in_is_visible);
  }
  bool dispatch_click_bg_reset() { return event_click_bg_reset.dispatch(); }
  bool dispatch_current_stage_pos_find() { return event_current_stage_pos_find.dispatch(); }
  bool dispatch_bomb_time_refresh(int32_t in_time) { return event_bomb_time_refresh.dispatch(in_time); }
  bool dispatch_bomb_time_hide() { return event_bomb_time_hide.dispatch(); }
  bool dispatch_resource_load_succ() { return event_resource_load_succ.dispatch(); }
  bool dispatch_sound_load_succ() { return event_sound_load_succ.dispatch(); }
  bool dispatch_data_load_succ() { return event_data_load_succ.dispatch(); }
  bool dispatch_save_data_load_succ() { return event_save_data_load_succ.dispatch(); }
  bool dispatch_save_data_load_offline_succ() { return event_save_data_load_offline_succ.dispatch(); }
  bool dispatch_touch_back_btn() { return event_touch_back_btn.dispatch(); }
  bool dispatch_menu_visible(bool in_is_visible) { return event_menu_visible.dispatch(in_is_visible); }
  bool dispatch_platform_login() { return event_platform_login.dispatch(); }
  bool dispatch_debug(const std::string& in_str) { return event_debug.dispatch(in_str); }
  bool dispatch_debug_basic_info() { return event_debug_basic_info.dispatch(); }
  // The percent is passed on as given, without limiting it to 0 to 100.
  bool dispatch_loading_progress(int32_t in_percent) { return event_loading_progress.dispatch(in_percent); }
  bool dispatch_tactics_move_visible(bool in_is_visible) {
    return event_tactics_move_visible.dispatch(in_is_visible);
  }
  bool dispatch_loading_gauge_visible(bool in_is_visible) {
    return event_loading_gauge_visible.dispatch(in_is_visible);
  }
  bool dispatch_survey_refresh() { return event_survey_refresh.dispatch(); }
  bool dispatch_login_title_visible(bool in_is_visible) {
    return event_login_title_visible.dispatch(in_is_visible);
  }
  // True means that the timer started, not that handlers have run. False comes from no subscriber,
  // no timer service, or a timer that did not start.
  bool dispatch_scene_change();
  bool dispatch_stage_text_visible(bool in_is_visible) {
    return event_stage_text_visible.dispatch(in_is_visible);
  }
  // The colour has an alpha channel of its own besides the two alphas; the hub passes them on
  // without combining them. For a fade from clear to opaque, in_src_alpha is 0 and in_dest_alpha
  // is 1.
  bool dispatch_blink(ns_frame::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha) {
    return event_blink.dispatch(in_color, in_duration, in_src_alpha, in_dest_alpha);
  }
  // Neither flag has a default, so a raiser states both.
  bool dispatch_move_tween_start(bool in_is_show, bool in_is_direct) {
    return event_move_tween_start.dispatch(in_is_show, in_is_direct);
  }
  bool dispatch_click_reset() { return event_click_reset.dispatch(); }
  bool dispatch_battle_end() { return event_battle_end.dispatch(); }
  bool dispatch_battle_type_set(map::map_enum::battle_type in_battle_type) {
    return event_battle_type_set.dispatch(in_battle_type);
  }
  bool dispatch_game_enter(bool in_is_force) { return event_game_enter.dispatch(in_is_force); }
  bool dispatch_auto_set_complete() { return event_auto_set_complete.dispatch(); }
  bool dispatch_camera_move_complete() { return event_camera_move_complete.dispatch(); }
  bool dispatch_skip_confirm() { return event_skip_confirm.dispatch(); }
  bool dispatch_stat_hide() { return event_stat_hide.dispatch(); }
  bool dispatch_sleep_mode_visible(bool in_is_visible) {
    return event_sleep_mode_visible.dispatch(in_is_visible);
  }
  bool dispatch_goods_refresh() { return event_goods_refresh.dispatch(); }
  bool dispatch_press_key_text_visible(bool in_is_visible) {
    return event_press_key_text_visible.dispatch(in_is_visible);
  }
  bool dispatch_tween_default_pos_refresh() { return event_tween_default_pos_refresh.dispatch(); }
  bool dispatch_mainternance_reserve_refresh() { return event_maintenance_reserve_refesh.dispatch(); }
  bool dispatch_use_effect_refresh() { return event_use_effect_refresh.dispatch(); }
  bool dispatch_offline_mode_refresh() { return event_offline_mode_refresh.dispatch(); }
  bool dispatch_stage_pass() { return event_stage_pass.dispatch(); }

  // Completion of the delayed scene-change delivery: calls the handlers
  // subscribed now (none, if all were removed meanwhile).
  void onDispatchSceneChange();

  // The goods-hiding tutorial check (the tutorial engine's
  // `is_playing_goods_hide`); null restores "never hidden".
  void set_is_playing_goods_hide(bool (*in_check)());

 private:
  // Private, so that instance() is the one place that builds the hub.
  game_event_mgr() = default;

  // A plain function pointer: a static function or a lambda without captures fits, one with
  // captures does not. The hub calls it during dispatch_goods_visible, so the function must stay
  // callable for as long as it is set.
  bool (*is_playing_goods_hide_)() = nullptr;
};
