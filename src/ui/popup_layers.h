#pragma once
// The six popup layer containers a scene carries, found by their tags
// ("result" ... "notice"). A scene builder calls build_popup_layers under its
// UI root; they are made in drawing order, so later layers cover earlier ones.
namespace engine {
class game_object;
}

namespace ns_popup {

// Makes the six tagged containers under in_parent (null: as roots). 1 when made, 0 without an app.
int build_popup_layers(engine::game_object* in_parent);

}  // namespace ns_popup
