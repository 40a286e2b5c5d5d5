#pragma once
// The scenes the client knows, registered in one place that later scenes join.
#include <string_view>

namespace engine {
class app;
}

namespace client {

// The scene the application opens in.
inline constexpr std::string_view FIRST_SCENE = "login";

// Registers every scene of the client with in_app.
void register_scenes(engine::app& in_app);

}  // namespace client
