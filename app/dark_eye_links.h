#pragma once

namespace client {

// Joins the dark eye (definitions, the player's state, requests,
// countdowns, the four popups) to the client; called once by register_scenes.
void connect_dark_eye_links();

}  // namespace client
