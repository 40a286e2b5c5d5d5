#pragma once
// The tree of the lobby scene "lobby": the camera with its scroll over the
// lobby's wide area, the parent of the party's units, the HUD canvas
// (options, party, single mode, guild mode, the hint) and the popup canvas
// with the popup layers, then the scene root.
#include <string_view>

namespace ns_scene_lobby {

inline constexpr std::string_view ROOT_NAME = "scene_lobby";
// The art set's landscape behind the lobby's party; without it the lobby has none.
inline constexpr std::string_view BACKDROP_PICTURE = "background/lobby";

void build_scene_lobby();

}  // namespace ns_scene_lobby
