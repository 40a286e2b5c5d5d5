#pragma once
// Joins game_connect_mgr to the frame: the login scene's basic-info state
// (reset the player-state count, send the download), the settings state's
// server writes, and the sound manager's volume write and server switches.
// Called once at start-up by the application's composition.
namespace ns_network {

void connect_game_connect();

}  // namespace ns_network
