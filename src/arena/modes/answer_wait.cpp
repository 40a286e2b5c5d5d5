/*
 * Times a request's busy display: begin() notes the start, arrive() runs the follow-up now or
 * later, and end() takes the display down. arrive() changes no state, so the wait stays open until
 * end() is called.
 */
#include "arena/modes/answer_wait.h"

#include "engine/time.h"
#include "frame/timer.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_modes {

void answer_wait::begin() {
  received_ = false;
  sent_at_ = engine::realtime_since_startup();
  shown_ = true;
  ns_network::session::instance().show_loading();
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
}

void answer_wait::arrive(std::shared_ptr<const bool> in_alive, std::function<void()> in_done) const {
  if (received_) return;
  // With a minimum of 1 s, an answer after 0.25 s leaves 0.75 s to wait.
  const double delay = sent_at_ + min_sec_ - engine::realtime_since_startup();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (delay <= 0.0 || !timers) {
    in_done();
    return;
  }
  timers->start_using_sec(
      ns_timer::timer_enum::POPUP_SHOW_DELAY, static_cast<float>(delay), true,
      [alive = std::move(in_alive), done = std::move(in_done)](const ns_timer::timer_obj_list&) {
        // Checked when the timer fires, as the popup may have gone meanwhile.
        if (*alive) done();
      },
      nullptr, true);
}

bool answer_wait::end() {
  if (received_) return false;
  sent_at_ = 0.0;
  received_ = true;
  shown_ = false;
  ns_network::session::instance().hide_loading();
  ns_notice::notice_mgr::instance().hide_notice();
  return true;
}

}  // namespace ns_modes
