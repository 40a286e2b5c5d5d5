/*
 * Turns countdown ticks into a label's text, colour and visibility. start() checks the text part
 * and subscribes; from then on each tick decides afresh whether the label shows.
 */
#include "guild/rules/season_end_time_abstract.h"

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"

namespace ns_guild {

void season_end_time_abstract::start() {
  // The result is ignored: a label without its text still subscribes, and onRefresh() hides it.
  init();
  add_event();
}

bool season_end_time_abstract::init() {
  if (!util_mgr::instance().check_null(TAG, txt_time_.get(), "txt_time_")) return true;
  engine::report(TAG, "txt_time_ missing");
  return false;
}

// A visible time below 1 sets no limit. With 600, a tick of 601 hides the label and 600 shows it.
bool season_end_time_abstract::is_visible_at(int32_t in_remain_sec) const {
  return in_remain_sec > 0 && (visible_time_ < 1 || visible_time_ >= in_remain_sec);
}

void season_end_time_abstract::onRefresh(int32_t in_remain_sec) {
  if (!is_visible_at(in_remain_sec) || !txt_time_) {
    hide();
    return;
  }
  txt_time_->set_text(ns_time::time_mgr::instance().time_to_str_num(in_remain_sec));
  txt_time_->set_color(in_remain_sec < WARN_SEC ? COLOR_WARN : COLOR_NORMAL);
  show();
}

void season_end_time_abstract::show() { owner()->set_active(true); }

void season_end_time_abstract::hide() { owner()->set_active(false); }

}  // namespace ns_guild
