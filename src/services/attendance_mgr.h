#pragma once
// The attendance facade: its three events, the ATTENDANCE popup's opener and
// the countdown to the next attendance day (timer 57).
#include <cstdint>

#include "frame/cooltime_abstract.h"
#include "frame/multicast_event.h"

namespace ns_attendance {

// The tabs of the ATTENDANCE popup.
class attendance_manage_type {
 public:
  enum type : int32_t { GAME_NOTICE = 0, GAME_GUIDE = 1, ATTENDANCE = 2 };
};

class attendance_mgr {
 public:
  static attendance_mgr& instance();

  multicast_event<void()> event_refresh;           // the day-reward table changed
  multicast_event<void()> event_complete_refresh;  // the reached day changed
  multicast_event<void(int32_t)> event_reset_time_refresh;  // remaining seconds
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }
  int dispatch_complete_refresh() { return event_complete_refresh.dispatch() ? 1 : 0; }
  int dispatch_reset_time_refresh(int32_t in_sec) { return event_reset_time_refresh.dispatch(in_sec) ? 1 : 0; }

  bool show_manage(bool in_is_from_server, attendance_manage_type::type in_part) const;

 private:
  attendance_mgr() = default;
};

class attendance_reset_time_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static attendance_reset_time_mgr& instance();

 protected:
  void onComplete() override;
  void onUpdate() override;

 private:
  attendance_reset_time_mgr();
};

}  // namespace ns_attendance
