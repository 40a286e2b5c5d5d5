#pragma once

namespace client {

// Joins the trophies, attendance, notices, login events and the review
// prompt to the client; called once by register_scenes.
void connect_trophy_links();

}  // namespace client
