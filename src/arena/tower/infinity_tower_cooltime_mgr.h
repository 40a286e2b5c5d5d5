#pragma once
// The countdown to the next free return. Each tick tells the tower's
// return screens; at zero the tower state is asked again after a short
// random delay, so that not every client asks in the same second.
#include <string_view>

#include "frame/cooltime_abstract.h"

namespace ns_infinity_tower {

class infinity_tower_cooltime_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.infinity_tower_cooltime_mgr";

  static infinity_tower_cooltime_mgr& instance();

  // The delayed step: the tower state asked.
  void onEnableGetSend();

 protected:
  void onComplete() override;
  void onUpdate() override;

 private:
  infinity_tower_cooltime_mgr();
};

}  // namespace ns_infinity_tower
