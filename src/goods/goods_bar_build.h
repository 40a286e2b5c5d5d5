#pragma once
// The goods bar of a scene: the gold, star stone and ruby counters along the
// top right of its canvas, held by the canvas's goods group under its child
// "contents", so the popups that want the screen's top to themselves hide
// them and the ones that show costs bring them back.
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_goods {

// The counters' boxes and where they stand, in pixels of the canvas.
inline constexpr engine::vec2 COUNTER_SIZE{180.0f, 44.0f};
inline constexpr float COUNTER_GAP = 12.0f;

// Builds the canvas's goods group with the three counters (the canvas already spans the screen).
void build_goods_bar(engine::game_object& in_canvas);

}  // namespace ns_goods
