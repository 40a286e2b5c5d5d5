#pragma once
// The seconds until the server's next period day, counted down while a
// period overview is shown; at zero the period progress is asked again.
#include "frame/cooltime_abstract.h"

namespace ns_goods_period {

class goods_period_reset_time_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static goods_period_reset_time_mgr& instance();

 protected:
  void onComplete() override;
  void onUpdate() override;

 private:
  goods_period_reset_time_mgr();
};

}  // namespace ns_goods_period
