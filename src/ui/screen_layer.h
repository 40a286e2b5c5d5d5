#pragma once
// Putting a scene's canvases on the sorting layers of layer_mgr, so every
// scene stacks its screens, popups, goods bar and tutorial overlay in the
// one order, for drawing and for taps alike.
//
// A root canvas (none above it) also scales its layouts to the window: they
// are drawn for the engine's reference screen (engine/ui_screen.h), the scaler keeps that height on the screen, and
// canvas_exception widens the reference height on a narrower screen (4:3),
// so the whole reference width still shows. A canvas inside another keeps
// its root's scale and sorts on its own layer.
#include <string_view>

namespace engine {
class canvas;
class game_object;
}  // namespace engine

namespace ns_ui {

// Gives the object a canvas (kept when it has one) on the named layer with
// the order within it, a raycaster so taps reach its graphics, and, for a
// root canvas, the scaler above; fits it to the screen. Null for a name
// layer_mgr does not know (nothing changes).
engine::canvas* put_on_layer(engine::game_object& io_obj, std::string_view in_layer, int in_order = 0);

// A new object "in_name" under in_parent (a root for null), stretched over
// its parent, on the layer (see put_on_layer).
engine::game_object* make_layer(engine::game_object* in_parent, std::string_view in_name, std::string_view in_layer,
                                int in_order = 0);

}  // namespace ns_ui
