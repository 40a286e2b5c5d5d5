#pragma once
// The countdown to the arena season's end. Each tick tells the season-end
// labels; at zero the arena state is asked again after a short random delay,
// so that not every client asks in the same second.
#include <string_view>

#include "frame/cooltime_abstract.h"

namespace ns_pvp_basic {

class pvp_basic_season_end_cooltime_info_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_season_end_cooltime_info_mgr";

  static pvp_basic_season_end_cooltime_info_mgr& instance();

  // The delayed step: the enable request sent.
  void onEnableGetSend();

 protected:
  void onComplete() override;
  void onUpdate() override;

 private:
  pvp_basic_season_end_cooltime_info_mgr();
};

}  // namespace ns_pvp_basic
