#pragma once
// The world map's intro object: the land picture the intro stands on, the
// crystals it shows one by one, and the row of hero figures that talk. All
// of them are its children, so the intro's removal takes every prop with it.
namespace engine {
class game_object;
}  // namespace engine

namespace ns_scene_map::intro {

// The child that holds the hero figures; the map stands it by the first stage.
constexpr const char* UNIT_LIST = "unit_list";

// Builds the intro object's parts under in_root (its template's builder).
void build_map_intro(engine::game_object& in_root);

}  // namespace ns_scene_map::intro
