/*
 * Shows the loading notice, then lets a one-off timer with a random delay hide it and send the
 * request.
 */
#include "arena/modes/delayed_refresh.h"

#include <utility>

#include "engine/random.h"
#include "frame/timer.h"
#include "ui/notice_mgr.h"

namespace ns_modes {

void start_delayed_refresh(std::function<void()> in_send) {
  ns_notice::notice_mgr::instance().show_notice_load_info_ing();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The presentation source: a refresh delay must not move the battle's draws.
  const float delay = engine::presentation_random().range(REFRESH_DELAY_MIN, REFRESH_DELAY_MAX);
  timers->start_using_sec(
      ns_timer::timer_enum::REFRESH_DELAY, delay, true,
      [send = std::move(in_send)](const ns_timer::timer_obj_list&) {
        // Hidden before send(), so that a notice raised by send() itself is not taken down again.
        ns_notice::notice_mgr::instance().hide_notice();
        send();
      },
      {}, false);
}

}  // namespace ns_modes
