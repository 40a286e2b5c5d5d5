#pragma once
// A place in the window, in pixels from the top left, as --report-ui prints it.
#include <cmath>
#include <string>

namespace client {

struct window_rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const window_rect&, const window_rect&) = default;
  // Screen bounds (engine pixels, origin bottom left) as window pixels, rounded.
  static window_rect from_screen(float in_left, float in_right, float in_bottom, float in_top, float in_screen_height) {
    return {static_cast<int>(std::lround(in_left)), static_cast<int>(std::lround(in_screen_height - in_top)),
            static_cast<int>(std::lround(in_right - in_left)), static_cast<int>(std::lround(in_top - in_bottom))};
  }
  // "X Y W H".
  std::string text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
  }
};

}  // namespace client
