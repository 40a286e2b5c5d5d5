#pragma once
// What the guild battles need of a later subsystem, filled once at start-up
// by the composition (app/). Empty, a clear counts no mission.
#include <cstdint>
#include <functional>

namespace ns_scene_guild_battle {

struct guild_battle_links {
  // The mission count a guild battle's clear adds to.
  static constexpr int32_t MISSION_GUILD_BATTLE_WIN = 17;

  static guild_battle_links& instance();
  void reset_to_defaults();

  // Missions: report a value to that mission (its index).
  std::function<void(int32_t in_mission, int32_t in_value)> mission_set_value;
};

}  // namespace ns_scene_guild_battle
