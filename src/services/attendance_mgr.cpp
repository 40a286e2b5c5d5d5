/*
 * Opens the ATTENDANCE popup and drives the countdown to the next day. Timer updates are passed on
 * as events with the remaining seconds. When the countdown completes, a new attendance request is
 * sent, and its answer sets the next countdown.
 */
#include "services/attendance_mgr.h"

#include <any>
#include <vector>

#include "services/attendance_connect_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_attendance {

attendance_mgr& attendance_mgr::instance() {
  static attendance_mgr mgr;
  return mgr;
}

bool attendance_mgr::show_manage(bool in_is_from_server, attendance_manage_type::type in_part) const {
  // attendance_manage::set_info reads position 0 as bool and position 1 as int32_t, so the order
  // is fixed and the enum is stored as int32_t.
  auto params = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{std::any(in_is_from_server), std::any(static_cast<int32_t>(in_part))});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::ATTENDANCE, params);
}

attendance_reset_time_mgr& attendance_reset_time_mgr::instance() {
  static attendance_reset_time_mgr mgr;
  return mgr;
}

attendance_reset_time_mgr::attendance_reset_time_mgr()
    : cooltime_abstract(ns_timer::timer_enum::ATTENDANCE_RESET_COOLTIME) {}

void attendance_reset_time_mgr::onComplete() { attendance_connect_mgr::instance().refresh(); }

void attendance_reset_time_mgr::onUpdate() {
  attendance_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

}  // namespace ns_attendance
