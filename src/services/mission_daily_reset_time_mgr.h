#pragma once
// The seconds until the next daily-mission reset, counted down while the
// mission screen is shown; at zero the server is asked again.
#include "frame/cooltime_abstract.h"

namespace ns_mission::daily {

class mission_daily_reset_time_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static mission_daily_reset_time_mgr& instance();

 protected:
  void onComplete() override;
  void onUpdate() override;

 private:
  mission_daily_reset_time_mgr();
};

}  // namespace ns_mission::daily
