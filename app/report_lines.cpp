#include "report_lines.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace client {

void print_report_line(const std::string& in_line) {
  std::printf("%s\n", in_line.c_str());
  std::fflush(stdout);
}

void screen_box::add(float in_x, float in_y) {
  left = std::min(left, in_x);
  right = std::max(right, in_x);
  bottom = std::min(bottom, in_y);
  top = std::max(top, in_y);
}

void screen_box::add(const screen_box& in_other) {
  if (in_other.is_empty()) return;
  add(in_other.left, in_other.bottom);
  add(in_other.right, in_other.top);
}

screen_box screen_box_of(const engine::rect_transform& in_rt, const engine::canvas& in_root) {
  screen_box box;
  for (const engine::vec3& corner : in_rt.world_corners()) {
    const engine::vec2 at = in_root.world_to_screen({corner.x, corner.y});
    box.add(at.x, at.y);
  }
  return box;
}

}  // namespace client
