#pragma once
// What the tutorial overlay's arrow and skip button keep clear of: the
// controls and captions shown on the screen (buttons and texts), looked up
// once when a step places them: those of the newest popup while one shows,
// else the scene's. The overlay's own parts, anything as large as a backdrop
// and anything around the hole (the control it points at and what holds it)
// are left out.
#include <vector>

#include "engine/ui_screen_bounds.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_tutorial {

// Screen rectangles (pixels, origin bottom left) of the shown controls and
// captions outside in_overlay; in_hole may be empty (no hole).
std::vector<engine::screen_rect> shown_controls(const engine::game_object& in_overlay, const engine::screen_rect& in_hole);

// Whether the rectangles overlap by more than in_margin on both axes.
bool overlaps(const engine::screen_rect& in_a, const engine::screen_rect& in_b, float in_margin = 1.0f);
// Whether in_rect overlaps any of in_others.
bool overlaps_any(const engine::screen_rect& in_rect, const std::vector<engine::screen_rect>& in_others);

}  // namespace ns_tutorial
