#pragma once
namespace client {

// Joins the tactics feature to the frame and fills its links with what the
// client has built. Called once by register_scenes.
void connect_tactics_links();

}  // namespace client
