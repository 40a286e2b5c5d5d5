#pragma once
// The six popup layer containers a scene carries, found by their tags
// ("result" ... "notice"). A scene builder calls build_popup_layers under its
// UI root; each container is a canvas on its sorting layer (layer_mgr), the
// toasts' over the common popups'.
namespace engine {
class game_object;
}

namespace ns_popup {

// Makes the six tagged containers under in_parent (null: as roots). 1 when made, 0 without an app.
int build_popup_layers(engine::game_object* in_parent);

}  // namespace ns_popup
