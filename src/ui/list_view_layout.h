#pragma once
// The layout maths of the four UI list layouts, one row per layout:
//   H   one row, scrolled sideways          (horizontal scroller)
//   V   one column, scrolled vertically     (vertical scroller)
//   HV  a grid of rows, scrolled vertically (vertical scroller)
//   VH  a grid of columns, scrolled sideways (horizontal scroller)
// The scroll axis runs from the start (offset 0) to the end (negative
// offsets). A "line" is one item (H, V) or one row or column of a grid.
// Pure functions of their arguments; the controllers hold the state.
#include <cstdint>

#include "engine/vec.h"

namespace ListView {

enum class list_layout { H, V, HV, VH };

struct layout_row {
  list_layout layout;
  bool axis_y;             // scrolls along y (else along x)
  bool grid;               // several items per line
  bool vertical_scroller;  // dragged by the vertical scroller
};

inline constexpr layout_row k_layout_rows[] = {
    {list_layout::H, false, false, false},
    {list_layout::V, true, false, true},
    {list_layout::HV, true, true, true},
    {list_layout::VH, false, true, false},
};

constexpr const layout_row& layout_of(list_layout in_layout) { return k_layout_rows[static_cast<int>(in_layout)]; }

namespace layout_math {

// The nearest integer, halves to the even neighbour; 0 for NaN, saturated to
// the int range.
int round_count(float in_value);
// A wide integer saturated to the int range.
int saturate(int64_t in_value);
// A float offset or quotient as an int truncated toward zero, saturated; 0 for NaN.
int truncate_to_int(float in_value);

// Along the scroll axis / across it.
float along(const layout_row& in_row, engine::vec3 in_v);
float along(const layout_row& in_row, engine::vec2 in_v);
float across(const layout_row& in_row, engine::vec3 in_v);
float across(const layout_row& in_row, engine::vec2 in_v);

struct counts {
  int num_items = 0;      // visible lines along the axis
  int num_items_sub = 0;  // items per line (grids; 0 for H and V)
};
// The counts measured from the list's range and the item pitch.
counts measure_counts(const layout_row& in_row, engine::vec2 in_range, engine::vec3 in_pitch);
// Whether the counts allow a layout: at least one visible line, and for a
// grid at least one item per line.
bool counts_valid(const layout_row& in_row, int in_num_items, int in_num_items_sub);
// Lines that in_count records fill (grids: rounded up).
int lines_of(const layout_row& in_row, int in_count, int in_num_items_sub);
// The content length L beyond the view; the lowest offset is -L.
float content_length(const layout_row& in_row, float in_end_pos, float in_pitch, int in_num_items,
                     engine::vec2 in_range, int in_lines);
// The window start for an offset (pitch along the axis, not 0).
int data_offset_of(const layout_row& in_row, float in_scroll_offset, float in_pitch, int in_num_items_sub);

// Records whose index plus the data offset lies in [lower, upper] are shown.
struct window {
  int lower = 0;
  int upper = 0;
};
window window_of(const layout_row& in_row, int in_num_items, int in_num_items_sub);

// The anchored position of record in_index.
engine::vec2 place(const layout_row& in_row, engine::vec3 in_start_pos, engine::vec3 in_pitch, float in_scroll_offset,
                   int in_index, int in_num_items_sub);

}  // namespace layout_math
}  // namespace ListView
