#pragma once
// What the start banner and the stage banner show for a battle scene: the
// stage, dungeon, tower floor or mode name and its battle type icon.
#include <cstdint>
#include <optional>

#include "battle/frame/battle_frame_links.h"

namespace ns_scene_ingame {

// The banner of a scene index; none for a scene without one or a missing record.
std::optional<stage_banner> banner_for_scene(int32_t in_scene_index);

}  // namespace ns_scene_ingame
