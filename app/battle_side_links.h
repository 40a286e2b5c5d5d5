#pragma once

namespace client {

// The two battle sides joined to the client: the battle context makes them,
// and the units, combat, abilities, parties and the camera scroll reach
// them through their links.
void connect_battle_side_links();

}  // namespace client
