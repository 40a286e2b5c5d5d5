/*
 * Turns events from game_event_mgr into visibility, text and colour changes on a set of HUD parts.
 * set_parts stores the parts, then awake logs the missing ones, subscribes the handlers and runs
 * reset. From then on the hub drives the class, and some handlers dispatch events of their own
 * back through it. Handlers fetch their part at the moment of use and skip a null one, so a HUD
 * given only some of its parts still works.
 */
#include "battle/frame/hud_abstract.h"

#include "battle/frame/tactics_move_panel.h"
#include "abilities/tactics_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/card_mgr.h"

namespace ns_scene_ingame {

namespace {

constexpr engine::color CLOCK_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::color CLOCK_WARN_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Has to run before awake: init reports whatever is still null at that time, and reset works on
// the stored parts.
void hud_abstract::set_parts(const parts& in_parts) {
  stage_ = in_parts.stage_banner;
  txt_fps_ = in_parts.txt_fps;
  txt_deubg_ = in_parts.txt_deubg;
  txt_clear_ = in_parts.txt_clear;
  txt_fail_ = in_parts.txt_fail;
  txt_battle_time_ = in_parts.txt_battle_time;
  obj_bomb_time_ = in_parts.obj_bomb_time;
  txt_bomb_time_ = in_parts.txt_bomb_time;
  start_ = in_parts.start;
  btn_give_up_ = in_parts.btn_give_up;
  tactics_move_ = in_parts.tactics_move;
}

// The three calls are virtual, so a derived HUD's versions run here. The result of add_event is
// not looked at: reset follows even when the subscription was refused.
void hud_abstract::awake() {
  init();
  add_event();
  reset();
}

void hud_abstract::init() {
  struct check {
    bool present;
    std::string_view name;
  };
  // Reducing each reference to a bool lets parts of different types share one table. A missing
  // part is only logged by name, and awake goes on.
  const check checks[] = {{static_cast<bool>(stage_), "stage"},
                          {static_cast<bool>(txt_fps_), "txt_fps"},
                          {static_cast<bool>(txt_deubg_), "txt_deubg"},
                          {static_cast<bool>(txt_clear_), "txt_clear"},
                          {static_cast<bool>(txt_fail_), "txt_fail"},
                          {static_cast<bool>(txt_battle_time_), "txt_battle_time"},
                          {static_cast<bool>(obj_bomb_time_), "obj_bomb_time"},
                          {static_cast<bool>(txt_bomb_time_), "txt_bomb_time"},
                          {static_cast<bool>(start_), "start"},
                          {static_cast<bool>(btn_give_up_), "btn_give_up"},
                          {static_cast<bool>(tactics_move_), "tactics_move"}};
  for (const check& each : checks)
    if (!each.present) log_mgr::instance().log_error(TAG, each.name);
}

bool hud_abstract::add_event() {
  // When the base refuses, none of the handlers below is registered.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_game_state_set, this, &hud_abstract::onGameStateSet);
  listen(hub.event_battle_end, this, &hud_abstract::onBattleEnd);
  listen(hub.event_fps_print, this, &hud_abstract::onFpsPrint);
  listen(hub.event_text_show, this, &hud_abstract::onTextShow);
  listen(hub.event_battle_time_refresh, this, &hud_abstract::onBattleTimeRefresh);
  listen(hub.event_bomb_time_refresh, this, &hud_abstract::onBombTimeRefresh);
  listen(hub.event_bomb_time_hide, this, &hud_abstract::onBombTimeHide);
  listen(hub.event_tactics_move_visible, this, &hud_abstract::onTacticsMoveVisible);
  listen(hub.event_debug, this, &hud_abstract::onDebug);
  listen(hub.event_debug_basic_info, this, &hud_abstract::onDebugBasicInfo);
  listen(hub.event_stage_text_visible, this, &hud_abstract::onStageTextVisible);
  return true;
}

// Switches the whole object that owns the component, not the component alone. Null is ignored, so
// callers can pass a reference's get() unchecked.
void hud_abstract::set_visible(engine::component* in_part, bool in_is_visible) {
  if (in_part != nullptr) in_part->owner()->set_active(in_is_visible);
}

void hud_abstract::set_visible(engine::game_object* in_part, bool in_is_visible) {
  if (in_part != nullptr) in_part->set_active(in_is_visible);
}

void hud_abstract::onGameStateSet(game_enum::state in_state) {
  game_event_mgr& hub = game_event_mgr::instance();
  // BATTLE and READY have their own steps, and any other state falls through to the full reset.
  // READY does not touch the clock or the game texts, so what they show survives it.
  if (in_state == game_enum::BATTLE) {
    set_visible(btn_give_up_.get(), false);
    refresh_bars();
    ns_tactics::tactics_mgr::instance().dispatch_game_ui_reset();
    hub.dispatch_move_tween_start(true, false);
    hub.dispatch_click_bg_reset();
  } else if (in_state == game_enum::READY) {
    hub.dispatch_move_tween_start(false, false);
    set_visible(btn_give_up_.get(), false);
  } else {
    reset();
  }
}

void hud_abstract::refresh_bars() {
  ns_unit::hero::hero_mgr::instance().dispatch_ingame_refresh();
  ns_card::card_mgr::instance().dispatch_ingame_refresh();
}

bool hud_abstract::onTextShow(game_enum::text_type in_type) {
  // Hiding comes before the switch, so one text replaces another instead of lying over it. It also
  // means a refused kind still clears the screen: WIN after CLEAR returns false and leaves both
  // texts hidden.
  hide_game_text();
  switch (in_type) {
    case game_enum::FAIL: set_visible(txt_fail_.get(), true); return true;
    case game_enum::CLEAR: set_visible(txt_clear_.get(), true); return true;
    case game_enum::START:
      // The banner shows only if its refresh succeeds, but START counts as handled either way.
      if (ui::game_start* banner = start_.get(); banner != nullptr && banner->refresh()) set_visible(banner, true);
      return true;
    default: return false;
  }
}

void hud_abstract::hide_game_text() {
  set_visible(start_.get(), false);
  set_visible(txt_clear_.get(), false);
  set_visible(txt_fail_.get(), false);
}

void hud_abstract::onBattleTimeRefresh(int32_t in_time) {
  engine::text* clock = txt_battle_time_.get();
  if (clock == nullptr) return;
  clock->set_text(ns_time::time_mgr::instance().time_to_str_num(in_time));
  // The limit itself is not yet a warning: 31 gives white at size 30, while 30 gives red at size
  // 40. Colour and size are both set on every refresh, so a clock that goes back up regains its
  // plain look.
  const bool warn = in_time < CLOCK_WARN_TIME;
  clock->set_color(warn ? CLOCK_WARN_COLOR : CLOCK_COLOR);
  clock->set_font_size(warn ? CLOCK_WARN_FONT_SIZE : CLOCK_FONT_SIZE);
}

void hud_abstract::onBombTimeRefresh(int32_t in_time) {
  // Each refresh shows the count-down again, so onBombTimeHide lasts only until the next one.
  set_visible(obj_bomb_time_.get(), true);
  if (engine::text* text = txt_bomb_time_.get()) text->set_text(ns_time::time_mgr::instance().time_to_str_num(in_time));
}

void hud_abstract::onBombTimeHide() { set_visible(obj_bomb_time_.get(), false); }

void hud_abstract::onTacticsMoveVisible(bool in_is_visible) {
  engine::game_object* selector = tactics_move_.get();
  if (selector == nullptr) return;
  // The panel's sub part is hidden while its object is still active, before the object itself
  // goes; showing the selector does not bring that part back.
  if (!in_is_visible)
    if (auto* panel = selector->get_component<tactics_move_panel>()) panel->tactics_sub_hide();
  selector->set_active(in_is_visible);
}

void hud_abstract::onStageTextVisible(bool in_is_visible) { set_visible(stage_.get(), in_is_visible); }

void hud_abstract::onOptionClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

bool hud_abstract::refresh_stage() {
  stage* banner = stage_.get();
  return banner != nullptr && banner->refresh();
}

// Also runs at the end of a battle and can be repeated. The stage banner is refreshed but its
// visibility is left as it was, and the clock is emptied, not hidden, so the next time refresh
// needs no extra show.
void hud_abstract::reset() {
  set_visible(txt_fps_.get(), false);
  set_visible(obj_bomb_time_.get(), false);
  set_visible(txt_deubg_.get(), false);
  if (engine::text* clock = txt_battle_time_.get()) clock->set_text("");
  hide_game_text();
  refresh_stage();
  set_visible(btn_give_up_.get(), false);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_click_bg_reset();
  hub.dispatch_move_tween_start(false, false);
  set_visible(txt_fps_.get(), false);
}

}  // namespace ns_scene_ingame
