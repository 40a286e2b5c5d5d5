#pragma once

namespace client {

// Joins the soldier rules to the client; called once by register_scenes.
void connect_soldier_links();

}  // namespace client
