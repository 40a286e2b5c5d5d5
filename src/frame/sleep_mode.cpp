/*
 * Runs the battle's covering layer from a tap count and two events. Ending sleep mode normally
 * goes the long way round: a tap or an auto-type change clears the battle context's flag, and the
 * hub's event then hides the layer. The first tap also starts a timer that puts the count back to
 * 0.
 */
#include "frame/sleep_mode.h"

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_lang.h"

namespace ns_sleep_mode {

void sleep_mode::awake() {
  init();
  // Subscribing comes before hiding, so the layer already listens when its object goes inactive
  // and the event can show it again.
  add_event();
  set_text();
  hide();
}

void sleep_mode::init() { did_init_ = true; }

int sleep_mode::set_text() {
  engine::text* txt = txt_.get();
  if (!txt) return 0;
  std::string text = lang_mgr::instance().get_text("SLEEP_DESC");
  const std::string word = util_lang::instance().str_click();
  // The search goes on after the inserted word, so a word that itself contained "{0}" could not
  // make the loop endless.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + word.size()))
    text.replace(at, 3, word);
  txt->set_text(text);
  return 1;
}

bool sleep_mode::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_sleep_mode_visible, this, &sleep_mode::onSleepModeVisible);
  listen(battle_mgr::instance().event_auto_type_refresh, this, &sleep_mode::onAutoTypeRefresh);
  return true;
}

// The base undoes both `listen` handles.
bool sleep_mode::remove_event() { return ComponentCustomCallback::remove_event(); }

void sleep_mode::onSleepModeVisible(bool in_is_visible) {
  if (in_is_visible)
    show();
  else
    hide();
}

void sleep_mode::onAutoTypeRefresh(game_enum::auto_type) {
  // The event's own value is ignored; the battle context is asked instead.
  if (!battle_mgr::instance().is_auto_enabled()) battle_mgr::instance().set_is_sleep_mode(false);
}

bool sleep_mode::is_visible() const { return owner()->active_self(); }

void sleep_mode::show() {
  // A repeated show must not reach the reset below, or a first tap already made would be lost.
  if (is_visible()) return;
  click_count_ = 0;
  if (did_init_) set_visible_text(false);
  owner()->set_active(true);
}

void sleep_mode::hide() {
  if (is_visible()) owner()->set_active(false);
}

void sleep_mode::onClick() {
  // The count before this tap decides: 0 is a first tap, 1 or more ends sleep mode.
  const int before = click_count_++;
  if (before == 0) {
    set_visible_text(true);
    // A timer still pending from an earlier first tap would clear this tap's count before its own
    // 2 s were over.
    stop_routine(hint_routine_);
    hint_routine_ = start_routine(hint_timeout());
    return;
  }
  battle_mgr& battle = battle_mgr::instance();
  // With the flag already off nothing would raise the hiding event, and the
  // layer would cover the battle for good: hide it here.
  if (!battle.is_sleep_mode())
    hide();
  else
    battle.set_is_sleep_mode(false);
}

engine::routine sleep_mode::hint_timeout() {
  // Real time keeps the window the same when the game runs faster or stands still.
  co_await engine::wait_seconds_realtime(HINT_SECONDS);
  reset();
}

void sleep_mode::set_visible_text(bool in_is_visible) {
  if (engine::text* txt = txt_.get()) txt->owner()->set_active(in_is_visible);
}

int sleep_mode::reset() {
  if (!did_init_) return 0;
  click_count_ = 0;
  set_visible_text(false);
  return 1;
}

}  // namespace ns_sleep_mode
