#pragma once
// Scenes: registered by name with a builder that creates the scene's root
// objects (through create_object / instantiate). Loading a scene destroys
// every object not kept across loads (engine/game_object.h), then builds the
// next scene; the new objects wake after the whole scene is built, and start
// in the next frame. Registrations belong to the current app.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using scene_builder = std::function<void()>;

// 1 when registered; 0 when the name is empty or taken, or the builder empty;
// -1 without an app.
int register_scene(std::string_view in_name, scene_builder in_builder);
bool has_scene(std::string_view in_name);
// Asks for the scene to be loaded at the end of this frame. Called outside a
// frame by the app's owner (main, a test) it loads at once; called from game
// code outside a frame (an awake, a routine's first step) it waits for the
// end of the next frame. A later request replaces an earlier one. 1 when accepted; 0 for a name with no registration, and the
// current scene stays; -1 without an app.
int load_scene(std::string_view in_name);
// The name of the scene loaded last; empty before the first load.
const std::string& active_scene_name();

}  // namespace engine
