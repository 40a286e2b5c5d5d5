#pragma once
// The scenes the client knows and the services the first scene makes,
// registered in one place that later scenes join.
#include <string_view>

namespace engine {
class app;
}

namespace client {

// The scene the application opens in.
inline constexpr std::string_view FIRST_SCENE = "login";

// The scene a --tool name opens ("map": the stage editor, "op": the operator scene); "" for another.
std::string_view tool_scene(std::string_view in_tool);

// Registers every scene file of the 27-scene table with in_app (a scene whose
// subsystem is not built yet loads as an empty root) and connects the frame's
// links to the subsystems built so far.
void register_scenes(engine::app& in_app);

// The client as main builds it: the transport hooked into in_app's frames,
// then every scene and link registered.
void compose(engine::app& in_app);

}  // namespace client
