#pragma once

namespace client {

// Joins the dungeons (definitions, requests, keys, the select popup) to the
// client; called once by register_scenes.
void connect_dungeon_links();

}  // namespace client
