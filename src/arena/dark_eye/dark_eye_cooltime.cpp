/*
 * Shows or hides the remaining time label on each period tick; it keeps no time itself and relies
 * on the cooltime manager's event.
 */
#include "arena/dark_eye/dark_eye_cooltime.h"

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "engine/game_object.h"
#include "frame/time_mgr.h"

namespace ns_dark_eye {

void dark_eye_cooltime::start() {
  // Hidden until a tick proves that time remains; the subscription made next is what brings it
  // back.
  owner()->set_active(false);
  add_event();
}

bool dark_eye_cooltime::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dark_eye_cooltime_mgr::instance().event_refresh_period, this, &dark_eye_cooltime::onRefreshPeriod);
  return true;
}

void dark_eye_cooltime::onRefreshPeriod(int32_t in_remain_sec) {
  const bool shown = in_remain_sec > 0 && !dark_eye_info_mgr::instance().did_reward_take();
  if (shown && txt_) txt_->set_text(ns_time::time_mgr::instance().time_to_str_num(in_remain_sec));
  owner()->set_active(shown);
}

}  // namespace ns_dark_eye
