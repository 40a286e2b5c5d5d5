#pragma once
// The reset and cooldown owners whose countdowns a scene change stops, in the
// order the scene manager stops them. The list is fixed here; each owner's
// subsystem fills its row with the call that removes its pending timers.
// A row left empty is skipped. Main thread only.
#include <functional>
#include <utility>
#include <string_view>

#include "frame/call_rows.h"

namespace ns_scene {

class scene_countdown_owners {
 public:
  enum owner : int {
    REWARD_BOX = 0,
    OBJECT_MAKE,
    HERO_INJURY,
    GUILD_BATTLE_COOLTIME,
    GUILD_STAGE_REWARD,
    GUILD_MAP_REFRESH,
    GUILD_BATTLE_RESULT,
    GUILD_DAILY_REWARD,
    SHOP_RESET,
    AD_COOLTIME,
    DAILY_MISSION_RESET,
    GOODS_PERIOD_RESET,
    DARK_EYE_COOLTIME,
    DUNGEON_KEY_RESET,
    ATTENDANCE_RESET,
    PVP_SEASON_END,
    INFINITY_TOWER_COOLTIME,
    END
  };

  static scene_countdown_owners& instance();

  // Sets (or, with an empty call, clears) the owner's stop call. 0 for an
  // owner outside the list.
  int set_stop(int in_owner, std::function<void()> in_stop) { return stops_.set(in_owner, std::move(in_stop)); }
  bool has_stop(int in_owner) const { return stops_.has(in_owner); }
  // Calls every filled row in list order; returns how many ran.
  int stop_all() const { return stops_.call_all(); }

  static std::string_view str_owner(int in_owner);

 private:
  scene_countdown_owners() = default;
  call_rows<END> stops_;
};

}  // namespace ns_scene
