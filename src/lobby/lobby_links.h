#pragma once
// What the lobby needs of subsystems above it: the player's guild team and
// the guild state request (guild war), the chat connection (player
// services). Filled once at start-up (app/); an empty link reads as absent
// (no guild team) or does nothing.
#include <cstdint>
#include <functional>

#include "world_map/scene_map_links.h"

namespace ns_scene_lobby {

struct lobby_links {
  // The player's guild team, -1 without one.
  std::function<int32_t()> guild_my_team;
  // Asks the guild state with the send type for the stage (-1: none);
  // SHOW_REGISTER leads on to the registration popup.
  std::function<void(ns_scene_map::guild_enable in_kind, int32_t in_stage_index)> guild_enable_get;
  // Opens the chat connection once; nothing when it is open.
  std::function<void()> chat_init;

  static lobby_links& instance();
};

}  // namespace ns_scene_lobby
