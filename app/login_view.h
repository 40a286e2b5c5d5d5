#pragma once
// What the login scene shows in the window: a screen canvas on the scene's
// root (so its popups draw and take clicks), popup layers spanning the
// screen, and the loading gauge as a bar whose fill and text follow the
// start-up progress. Headless runs build the same tree; nothing is drawn.
namespace engine {
class game_object;
}

namespace client {

// The gauge bar: its size and its centre's height above the screen's bottom edge.
inline constexpr float GAUGE_WIDTH = 800.0f;
inline constexpr float GAUGE_HEIGHT = 24.0f;
inline constexpr float GAUGE_BOTTOM_GAP = 80.0f;

// in_root is the scene's root, in_gauge the object carrying login_loading.
void build_login_view(engine::game_object& in_root, engine::game_object& in_gauge);

}  // namespace client
