#pragma once
// The cooldown between two guild battles: each change tells the map's guild
// HUD; at the end the cooldown is asked again, whose answer starts the next
// one while the server still reports seconds left.
#include <string_view>

#include "frame/cooltime_abstract.h"

namespace ns_guild {

class guild_battle_cooltime_info_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_battle_cooltime_info_mgr";
  static guild_battle_cooltime_info_mgr& instance();

  void onComplete() override;
  void onUpdate() override;

 private:
  guild_battle_cooltime_info_mgr();
};

}  // namespace ns_guild
