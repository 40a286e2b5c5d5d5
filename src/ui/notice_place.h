#pragma once
// Where a toast's band stands: under the screens' top rows (their captions
// and tab rows, the map's filter and the goods bar hold the top 110 px),
// over the top edge of the centred panels of the popups it reports on, clear
// of the action buttons low on the screens. When that place would cover a
// control of the popup on top (a panel's close button in its top right
// corner, a screen's tab row), the band moves to the nearest height where it
// covers none, never into the top rows; with no such height it stays. A
// popup that opens over the toast places it again.
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_notice {

constexpr engine::vec2 BAND_SIZE{640.0f, 48.0f};
// The band's top, down from the screen's top edge.
constexpr float BAND_TOP = 116.0f;
// The screens' top rows, which the band never enters.
constexpr float TOP_ROWS = 110.0f;

// The real popup drawn on top now (null: none): the one a person looks at and taps.
engine::game_object* top_popup();
// Pins the band (the toast's root) at its place over that popup (null: none).
void place_band(engine::game_object& io_band, const engine::game_object* in_popup);

}  // namespace ns_notice
