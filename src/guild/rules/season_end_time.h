#pragma once
// The countdown labels of the guild season's end and of the next daily team
// reward: each listens to its countdown's tick on the guild war manager.
#include <string_view>

#include "guild/rules/season_end_time_abstract.h"

namespace ns_guild {

class season_end_time final : public season_end_time_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.season_end_time";
  bool add_event() override;
  bool remove_event() override { return season_end_time_abstract::remove_event(); }
};

class reward_daily_cooltime final : public season_end_time_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.reward_daily_cooltime";
  bool add_event() override;
  bool remove_event() override { return season_end_time_abstract::remove_event(); }
};

}  // namespace ns_guild
