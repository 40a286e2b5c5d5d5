/*
 * Turns a view size, item pitch and scroll offset into counts, a content length, a window of
 * records and item positions, with one set of formulas for the four layouts. The layout row picks
 * the scroll axis through along and across, and tells whether a line holds several items. Counts
 * are measured first, since the later steps take them as arguments. Conversions to int saturate,
 * because casting an out-of-range float is undefined.
 */
#include "ui/list_view_layout.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "frame/round_half_even.h"

namespace ListView::layout_math {
namespace {

// Saturates a whole-valued float into the int range (NaN reads 0).
int saturate_float(float in_whole) {
  if (std::isnan(in_whole)) return 0;
  // INT_MAX as a float is 2147483648, one above the int range, so the comparison must include
  // equality.
  if (in_whole >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (in_whole <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(in_whole);
}

}  // namespace

int saturate(int64_t in_value) {
  if (in_value > INT_MAX) return INT_MAX;
  if (in_value < INT_MIN) return INT_MIN;
  return static_cast<int>(in_value);
}

int round_count(float in_value) { return saturate_float(number_round::round_half_even(in_value)); }

int truncate_to_int(float in_value) { return saturate_float(std::trunc(in_value)); }

float along(const layout_row& in_row, engine::vec3 in_v) { return in_row.axis_y ? in_v.y : in_v.x; }
float along(const layout_row& in_row, engine::vec2 in_v) { return in_row.axis_y ? in_v.y : in_v.x; }
float across(const layout_row& in_row, engine::vec3 in_v) { return in_row.axis_y ? in_v.x : in_v.y; }
float across(const layout_row& in_row, engine::vec2 in_v) { return in_row.axis_y ? in_v.x : in_v.y; }

counts measure_counts(const layout_row& in_row, engine::vec2 in_range, engine::vec3 in_pitch) {
  counts c;
  c.num_items = round_count(along(in_row, in_range) / along(in_row, in_pitch));
  // A pitch of 0 across the axis leaves the count at 0, which counts_valid rejects for a grid.
  if (in_row.grid && across(in_row, in_pitch) != 0.0f)
    c.num_items_sub = round_count(across(in_row, in_range) / across(in_row, in_pitch));
  return c;
}

bool counts_valid(const layout_row& in_row, int in_num_items, int in_num_items_sub) {
  return in_num_items >= 1 && (!in_row.grid || in_num_items_sub >= 1);
}

int lines_of(const layout_row& in_row, int in_count, int in_num_items_sub) {
  if (!in_row.grid) return in_count;
  if (in_num_items_sub < 1) return 0;
  // 10 records at 4 per line give 13 / 4 = 3; the sum is 64-bit so it cannot overflow.
  return saturate((static_cast<int64_t>(in_count) + in_num_items_sub - 1) / in_num_items_sub);
}

float content_length(const layout_row& in_row, float in_end_pos, float in_pitch, int in_num_items,
                     engine::vec2 in_range, int in_lines) {
  const float n = static_cast<float>(in_num_items);
  // The visible count cancels out: with end 600, pitch 100, view 500 and no lines, 600 + (500 -
  // 500) + 100 x (0 - 5) = 100.
  return in_end_pos + (in_pitch * n - along(in_row, in_range)) + in_pitch * static_cast<float>(in_lines - in_num_items);
}

int data_offset_of(const layout_row& in_row, float in_scroll_offset, float in_pitch, int in_num_items_sub) {
  const int64_t t = truncate_to_int(in_scroll_offset / in_pitch);
  const int64_t per_line = in_row.grid ? in_num_items_sub : 1;
  int64_t offset = t * per_line;
  // -250 / 100 truncates to -2 and becomes -3, which with the lower bound of -1 keeps the partly
  // visible record 2 in the window.
  if (in_scroll_offset < 0.0f) offset -= per_line;
  return saturate(offset);
}

window window_of(const layout_row& in_row, int in_num_items, int in_num_items_sub) {
  if (!in_row.grid) return {-1, in_num_items};
  const int64_t upper = static_cast<int64_t>(in_num_items_sub) * (static_cast<int64_t>(in_num_items) + 1) - 1;
  return {-in_num_items_sub, saturate(upper)};
}

engine::vec2 place(const layout_row& in_row, engine::vec3 in_start_pos, engine::vec3 in_pitch, float in_scroll_offset,
                   int in_index, int in_num_items_sub) {
  // A grid needs at least one item per line here, or this divides by zero; item_window yields an
  // empty window in that case.
  const int line = in_row.grid ? in_index / in_num_items_sub : in_index;
  const float cell = in_row.grid ? static_cast<float>(in_index % in_num_items_sub) : 0.0f;
  const float l = static_cast<float>(line);
  if (in_row.axis_y) {
    const float x = in_row.grid ? in_start_pos.x + in_pitch.x * cell : in_start_pos.x;
    return {x, in_start_pos.y - (in_pitch.y * l + in_scroll_offset)};
  }
  const float y = in_row.grid ? in_start_pos.y - in_pitch.y * cell : in_start_pos.y;
  return {in_start_pos.x + (in_pitch.x * l + in_scroll_offset), y};
}

}  // namespace ListView::layout_math
