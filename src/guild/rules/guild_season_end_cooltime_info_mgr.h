#pragma once
// The countdowns the guild war keeps running: the time left in the season
// (it runs through scene switches until guild mode is left) and the time to
// the next daily team reward. Each tick tells its labels; at zero the server
// is asked again after a random 1-5 s delay, so that clients spread out.
#include <functional>
#include <string_view>

#include "frame/cooltime_abstract.h"

namespace ns_guild {

class guild_season_end_cooltime_info_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_season_end_cooltime_info_mgr";
  static guild_season_end_cooltime_info_mgr& instance();

  void onComplete() override;
  void onUpdate() override;
  // The delayed step: the loading notice hidden, the enable request sent.
  void onEnableGetSend();

 private:
  guild_season_end_cooltime_info_mgr();
};

class guild_reward_daily_cooltime_info_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_reward_daily_cooltime_info_mgr";
  static guild_reward_daily_cooltime_info_mgr& instance();

  void onComplete() override;
  void onUpdate() override;

 private:
  guild_reward_daily_cooltime_info_mgr();
};

// Starts `in_then` after a delay drawn between 1 and 5 s on the presentation
// source (a refresh must not move a battle's draws); false without timers.
bool start_refresh_delay(std::function<void()> in_then);

}  // namespace ns_guild
