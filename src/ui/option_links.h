#pragma once
// What the options popup uses of services built above the UI framework (the
// community widget, the mission counter, the platform's window), gathered in
// one place that the application fills once. A link left empty answers as
// "absent": the widget shows nothing, no mission is counted, and a window
// request only sets the engine's screen size.
#include <functional>

namespace option {

struct option_links {
  // The community widget (phone builds); true when it showed something.
  std::function<bool()> show_plug;
  // The mission counter: sets a mission's value.
  std::function<void(int in_mission, int in_value)> mission_set_value;
  // The window layer: screen mode and size in pixels.
  std::function<void(int in_width, int in_height, bool in_is_full_screen)> set_resolution;

  static option_links& instance();
};

}  // namespace option
