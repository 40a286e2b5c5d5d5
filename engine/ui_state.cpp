/*
 * Hands out the current app's UI state and snapshots its input.
 */
#include "engine/ui_state.h"

#include <memory>
#include <vector>

#include "engine/per_app_state.h"

namespace engine::detail {

void take_input_snapshot(ui_state& in_state) {
  in_state.snap = in_state.live;
  // Cleared after the copy, so an edge shows in one snapshot.
  in_state.live.down.fill(false);
  in_state.live.up.fill(false);
  in_state.live.wheel = 0.0f;
}

ui_state* current_ui() {
  return per_app_state<ui_state>(tick_phase::input, [](ui_state& s) { take_input_snapshot(s); });
}

}  // namespace engine::detail
