#pragma once
// ns_mission::daily::mission_daily_mgr: the daily missions' table lookup and
// events.
#include <cstdint>
#include <memory>

#include "frame/multicast_event.h"
#include "services/mission_daily_data.h"

namespace ns_mission::daily {

class mission_daily_mgr {
 public:
  static mission_daily_mgr& instance() {
    static mission_daily_mgr mgr;
    return mgr;
  }

  // A daily mission changed (its index), -1 for all.
  multicast_event<void(int32_t)> event_refresh;
  // The seconds left until the next daily reset.
  multicast_event<void(int32_t)> event_reset_time_refresh;
  int dispatch_refresh(int32_t in_index) { return event_refresh.dispatch(in_index) ? 1 : 0; }
  int dispatch_reset_time_refresh(int32_t in_sec) { return event_reset_time_refresh.dispatch(in_sec) ? 1 : 0; }

  std::shared_ptr<mission_daily_data> get_data(int32_t in_index) const {
    return local_data::instance().get_data_using_index(in_index);
  }

 private:
  mission_daily_mgr() = default;
};

}  // namespace ns_mission::daily
