#pragma once
// A place in the window, in pixels from the top left, as --report-ui prints it.
#include <string>

namespace client {

struct window_rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const window_rect&, const window_rect&) = default;
  // "X Y W H".
  std::string text() const {
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
  }
};

}  // namespace client
