#pragma once
// The sleep overlay of a battle that offers the sleep button: a dark layer
// over the whole HUD (under the result popups, which go on as usual) that
// shows while sleep mode is on, with the hint of how to leave it in its
// middle. Two taps on it leave sleep mode (ns_sleep_mode::sleep_mode).
namespace engine {
class game_object;
}

namespace ns_sleep_mode {
class sleep_mode;
}

namespace ns_scene_ingame {

// The overlay's own layer under the scene's root; it wakes with the scene, hidden.
ns_sleep_mode::sleep_mode* build_sleep_overlay(engine::game_object& io_root);

}  // namespace ns_scene_ingame
