#pragma once
// Where the world map HUD's buttons stand: columns down the screen's left
// and right edges, one place a button. The panels placed under a column
// take their tops from here.
#include "engine/vec.h"

namespace ns_scene_map::hud_layout {

inline constexpr float EDGE = 16.0f;
inline constexpr engine::vec2 BUTTON_SIZE{150.0f, 40.0f};
inline constexpr float BUTTON_STEP = 46.0f;
// The right column's buttons, under the one place the goods counters hold.
inline constexpr int RIGHT_COLUMN_FIRST = 1;
inline constexpr int RIGHT_COLUMN_BUTTONS = 7;
// From the screen's top to the first free place under the right column.
inline constexpr float RIGHT_COLUMN_BOTTOM = EDGE + BUTTON_STEP * (RIGHT_COLUMN_FIRST + RIGHT_COLUMN_BUTTONS);

}  // namespace ns_scene_map::hud_layout
