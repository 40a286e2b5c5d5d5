#pragma once
// The idle stay's entry points for the scenes: the claim of the time away
// (the world map on coming from the lobby) and the keep-alive the battle
// scenes arm while a stay is held.
//
// A single instance created on first use. Main thread only.
#include <string_view>

#include "world_map/offline_mode_util_reward.h"

namespace ns_offline_mode {

class offline_mode_mgr {
 public:
  static constexpr std::string_view TAG = "offline_mode.offline_mode_mgr";

  static offline_mode_mgr& instance();

  // The reward rule; true when a claim was sent.
  bool take_reward() const { return util_reward_.take_reward(); }
  const util_reward& rule() const { return util_reward_; }

  // With a held stay, a unique OFFLINE_MODE_SET timer of 300 s unscaled that
  // re-sends the occupy automatically and starts itself again while sent.
  // False without a held stay.
  bool start_keep_alive() const;
  // Removes the keep-alive (the scene's dispose).
  void stop_keep_alive() const;

 private:
  offline_mode_mgr() = default;

  util_reward util_reward_;
};

}  // namespace ns_offline_mode
