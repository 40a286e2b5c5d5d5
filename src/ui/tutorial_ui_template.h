#pragma once
// The tutorial overlay's template ("prefab/tutorial/tutorial_ui"): a root
// stretched over its parent (the scene's object tagged "tutorial", which
// carries the canvas drawn above screens, popups and the goods bar) with
//   mask         stretched; four panels left, top, right, bottom, each
//                anchored and pivoted at its top-left corner, a dark image
//                with its fade, catching presses (forwarded to the mask)
//   arrow        the guide arrow, anchored top left, pivot at its bottom
//                centre (the point placed on the hole's top centre), bobbing
//   msg          the message box
//   talk_left, talk_right   the bubbles (name, desc, pic)
//   btn_skip     the skip button, bound to the overlay's skip question
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_tutorial {

// Fills a fresh root with the overlay.
void build_tutorial_ui(engine::game_object& in_root);
// Registers the template under tutorial_controller::DEFAULT_TEMPLATE with
// the current app; 1 when registered now, 0 when already there, -1 without an app.
int register_tutorial_ui_template();

}  // namespace ns_tutorial
