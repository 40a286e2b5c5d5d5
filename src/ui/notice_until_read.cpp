/*
 * Keeps one red toast coming back until its reading time is used up. show stores the text and time
 * and hooks watch into the app's input tick. watch then counts time on screen, waits for a
 * requested toast to appear, or judges why it was hidden by comparing with the scene and battle
 * state show_now recorded.
 */
#include "ui/notice_until_read.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/time.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_notice {

notice_until_read& notice_until_read::instance() {
  static notice_until_read notice;
  return notice;
}

bool notice_until_read::show(const std::string& in_str_lang) {
  const std::string& text = lang_mgr::instance().get_text(in_str_lang);
  if (text.empty()) return false;
  text_ = text;
  seconds_left_ = READ_SECONDS;
  last_time_ = engine::realtime_since_startup();
  engine::app* app = engine::app::current();
  // One hook per app: a second show reuses it, since two would run watch twice a tick.
  if (app != nullptr && app != hooked_app_) {
    hooked_app_ = app;
    app->add_tick_hook(engine::tick_phase::input, [this] { watch(); });
  }
  return show_now();
}

void notice_until_read::reset() {
  // The hook of an earlier app went with it; one still running finds nothing waiting.
  hooked_app_ = nullptr;
  text_.clear();
  seconds_left_ = 0.0f;
}

namespace {

std::string scene_now() {
  const engine::app* app = engine::app::current();
  return app != nullptr ? app->scene_name() : std::string();
}

}  // namespace

bool notice_until_read::show_now() {
  scene_ = scene_now();
  was_fighting_ = game_info_mgr::instance().is_game_ing();
  frames_unseen_ = 0;
  return notice_mgr::instance().show_notice(text_, notice_mgr::RED, false, seconds_left_, true);
}

void notice_until_read::watch() {
  const double now = engine::realtime_since_startup();
  const float passed = static_cast<float>(now - last_time_);
  last_time_ = now;
  if (seconds_left_ <= 0.0f) return;
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::NOTICE)) {
    // -1 marks the toast as seen, so its next absence is treated as a hide, not as a slow load.
    frames_unseen_ = -1;
    seconds_left_ = std::max(0.0f, seconds_left_ - passed);
    return;
  }
  if (frames_unseen_ >= 0) {
    if (++frames_unseen_ >= SHOW_FRAMES) show_now();
    return;
  }
  if (scene_now() != scene_ || game_info_mgr::instance().is_game_ing() != was_fighting_)
    show_now();
  else
    seconds_left_ = 0.0f;
}

}  // namespace ns_notice
