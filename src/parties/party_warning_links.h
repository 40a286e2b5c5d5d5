#pragma once
// What the party warning's party line opens by hand: the select popups of
// the world map, the guild war and the arena, each on its party view. The
// application fills them; an empty link opens nothing.
#include <cstdint>
#include <functional>

namespace ns_party::warning {

struct party_warning_links {
  // Arena and challenge modes: the dungeon select popup of the scene.
  std::function<void(int32_t in_scene)> show_dungeon_select;
  // Guild war: the guild select popup of the stage, type STAGE, in the layer POPUP_BTM.
  std::function<void(int32_t in_stage)> show_guild_select;
  // Arena: the arena select popup, type PARTY.
  std::function<void()> show_pvp_basic_select;
  // World map: the stage select popup of the stage, type PARTY.
  std::function<void(int32_t in_stage)> show_stage_select;

  static party_warning_links& instance();
};

}  // namespace ns_party::warning
