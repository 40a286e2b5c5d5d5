#pragma once

namespace client {

// Joins the battle mode scenes (the boss dungeon, the dungeon result
// popups, the guild battles' result popups and mission count) to the
// client; called once by register_scenes.
void connect_battle_mode_links();

}  // namespace client
