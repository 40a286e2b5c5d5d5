#pragma once
// Internal: what the input and the UI kit keep per app (the live and the
// snapshot input, the screen size, the sorting-layer order, the grey material). It lives as long
// as the app's input tick hook that takes the snapshot, so it goes with the app.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/ui_screen.h"
#include "engine/vec.h"

namespace engine::detail {

struct input_frame {
  std::array<bool, static_cast<size_t>(key_code::END)> held{};
  std::array<bool, static_cast<size_t>(key_code::END)> down{};
  std::array<bool, static_cast<size_t>(key_code::END)> up{};
  vec2 pointer{};
  int touches = 0;
  float wheel = 0.0f;
};

struct ui_state {
  // Live state and the edges seen since the last snapshot.
  input_frame live;
  // This frame's snapshot.
  input_frame snap;
  vec2 screen = REFERENCE_SCREEN;
  std::function<int(std::string_view)> sorting_layer_rank;
  std::string grey_material;
};

// Copies the live input into the snapshot and restarts the live edges.
void take_input_snapshot(ui_state& in_state);

// The current app's state, made (and its input hook added) on first use. Null without an app.
ui_state* current_ui();

}  // namespace engine::detail
