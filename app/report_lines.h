#pragma once
// What the --report-ui reports share: one line out at once, and a UI
// rectangle's bounds on the screen.
#include <cmath>
#include <string>

namespace engine {
class canvas;
class rect_transform;
}  // namespace engine

namespace client {

// Printed and flushed, so a driver reading the output sees it at once.
void print_report_line(const std::string& in_line);

// Bounds on the screen (engine pixels, origin bottom left) that grow by the
// points and boxes added (engine::screen_bounds for one rectangle); empty until a point is added.
struct screen_box {
  float left = INFINITY;
  float right = -INFINITY;
  float bottom = INFINITY;
  float top = -INFINITY;

  void add(float in_x, float in_y);
  void add(const screen_box& in_other);
  bool is_empty() const { return !(right > left && top > bottom); }
};

screen_box screen_box_of(const engine::rect_transform& in_rt, const engine::canvas& in_root);

}  // namespace client
