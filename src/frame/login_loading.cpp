/*
 * Keeps the login scene's progress display in step with hub events. Progress events change the
 * percent and a timed routine changes the dots; both then rebuild the same text from the stored
 * counts. Enabling resets the display and starts the routine, disabling stops it, while the
 * subscriptions are made in awake.
 */
#include "frame/login_loading.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/loading.h"
#include "frame/loading_title.h"

namespace ns_scene_login {

login_loading::login_loading(loading_title* in_title, engine::game_object* in_txt_title_kr,
                             engine::game_object* in_txt_debug)
    : loading_title_(in_title), txt_title_kr_(in_txt_title_kr), txt_debug_(in_txt_debug) {}

void login_loading::awake() {
  init();
  add_event();
}

void login_loading::init() {
  // The debug text is a developer aid: empty and hidden.
  if (engine::game_object* debug = txt_debug_.get()) debug->set_active(false);
}

bool login_loading::add_event() {
  // When the base declines, no listener is added here.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_debug, this, &login_loading::onDebug);
  listen(hub.event_loading_progress, this, &login_loading::onProgress);
  listen(hub.event_login_title_visible, this, &login_loading::set_visible_loading_title);
  listen(hub.event_lang_type_set, this, &login_loading::onLangTypeSet);
  return true;
}

bool login_loading::remove_event() { return ComponentCustomCallback::remove_event(); }

void login_loading::on_enable() {
  reset();
  // Stopping the earlier routine first keeps two from stepping the same dots.
  dot_handle_.stop();
  dot_handle_ = start_routine(dot_routine());
}

void login_loading::on_disable() { dot_handle_.stop(); }

void login_loading::reset() {
  dot_count_ = 0;
  percent_ = 0;
  refresh_gauge();
  refresh_text();
  refresh_title_kr();
  set_visible_loading_title(false);
}

void login_loading::onProgress(int in_percent) {
  // A report of 130 is kept as 100 and one of -5 as 0, so gauge and text agree.
  percent_ = std::clamp(in_percent, 0, 100);
  refresh_gauge();
  refresh_text();
}

// The fill is a fraction: 40 percent gives 0.4.
void login_loading::refresh_gauge() { gauge_fill_ = std::clamp(static_cast<float>(percent_) / 100.0f, 0.0f, 1.0f); }

void login_loading::refresh_text() {
  // A blank between the dots and the figure, so the two read apart ("Loading... 40%").
  gauge_text_ = "Loading" + std::string(static_cast<std::size_t>(std::max(dot_count_, 0)), '.') + " " +
                std::to_string(percent_) + "%";
}

void login_loading::refresh_title_kr() {
  if (engine::game_object* kr = txt_title_kr_.get())
    kr->set_active(lang_mgr::instance().current_lang_type() == lang_enum::KR);
}

// Does nothing when the title reference is empty.
void login_loading::set_visible_loading_title(bool in_is_visible) {
  if (loading_title* title = loading_title_.get()) title->set_visible(in_is_visible);
}

// The loop has no exit of its own; it runs until dot_handle_ is stopped.
engine::routine login_loading::dot_routine() {
  for (;;) {
    co_await engine::wait_seconds(DOT_STEP_TIME);
    // Both the count and its step are passed, since the dots go up and down again.
    loading::step_dots(dot_count_, add_offset_);
    refresh_text();
  }
}

}  // namespace ns_scene_login
