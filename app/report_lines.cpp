/*
 * Prints report lines and gathers points into screen boxes, whose edges start inverted so that the
 * first point sets all four.
 */
#include "report_lines.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui_screen_bounds.h"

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
  // An untouched box has its right edge at minus infinity and its left at plus infinity; adding
  // those corners would stretch this box without end.
  if (in_other.is_empty()) return;
  add(in_other.left, in_other.bottom);
  add(in_other.right, in_other.top);
}

screen_box screen_box_of(const engine::rect_transform& in_rt, const engine::canvas& in_root) {
  const engine::screen_rect bounds = engine::screen_bounds(in_rt, in_root);
  screen_box box;
  box.add(bounds.left, bounds.bottom);
  box.add(bounds.right, bounds.top);
  return box;
}

}  // namespace client
