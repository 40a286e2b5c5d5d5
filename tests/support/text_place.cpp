/*
 * Estimates the block a text covers from its character count, font size and alignment, then
 * compares it with other screen rectangles. The checks share one path: text_lines_of gets the
 * text's rectangle and drawn_lines places the block in it, after which the block is held against
 * the screen, a panel, another text or the controls found by walking the object tree. Failures
 * name the objects by path and give their boxes, so a test log is enough to find the clash.
 */
#include "support/text_place.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_screen.h"

namespace test_support {

namespace {

// Glyph width and line height as shares of the font size.
constexpr float GLYPH_WIDTH = 0.5f;
constexpr float LINE_HEIGHT = 1.15f;
// Overlaps up to this are the fonts' own spacing.
constexpr float MARGIN = 2.0f;

// A button decides by itself: when it is not interactable the object is no control, whatever else
// it carries. Dropdowns and input fields count without such a test.
bool is_control(const engine::game_object& in_obj) {
  if (const auto* btn = in_obj.get_component<engine::button>()) return btn->is_interactable();
  return in_obj.get_component<engine::dropdown>() != nullptr || in_obj.get_component<engine::input_field>() != nullptr;
}

// The first active control under the root whose rectangle the lines overlap.
const engine::game_object* control_under(const screen_box& in_lines, const engine::game_object& in_root,
                                         const engine::game_object& in_text, screen_box& out_box) {
  // An inactive object hides its whole subtree, and the checked object is skipped with its
  // children. Its ancestors are not, so a label inside an interactable button is reported as
  // standing over that button. out_box is overwritten by controls tried along the way and means
  // something only when a hit is returned.
  if (!in_root.active_in_hierarchy() || &in_root == &in_text) return nullptr;
  if (is_control(in_root) && screen_box_of(in_root, out_box) && boxes_overlap(in_lines, out_box, MARGIN))
    return &in_root;
  for (const engine::game_object* each : in_root.children())
    if (const engine::game_object* hit = control_under(in_lines, *each, in_text, out_box)) return hit;
  return nullptr;
}

}  // namespace

screen_box drawn_lines(const engine::text& in_text, const screen_box& in_box) {
  int lines = 1;
  size_t longest = 0, run = 0;
  bool in_tag = false;
  for (const char c : in_text.get_text()) {
    // Rich text tags take no room. A '>' outside a tag is an ordinary character and is counted.
    if (in_text.rich_text() && (c == '<' || (in_tag && c == '>'))) {
      in_tag = c == '<';
      continue;
    }
    // Skips UTF-8 continuation bytes, so a letter stored in two or three bytes counts as one
    // glyph.
    if (in_tag || (static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    if (c == '\n') {
      ++lines;
      run = 0;
      continue;
    }
    longest = std::max(longest, ++run);
  }
  const float size = static_cast<float>(in_text.font_size());
  // "Hello" above "you" at size 20 has a longest line of 5, which gives a width of 50 and, for 2
  // lines, a height of 46.
  const float width = static_cast<float>(longest) * size * GLYPH_WIDTH;
  const float height = static_cast<float>(lines) * size * LINE_HEIGHT;
  const int align = static_cast<int>(in_text.alignment());
  // Alignment value 5 gives column 2 and row 1, which is right and middle.
  const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
  screen_box out = in_box;
  out.left = column == 0 ? in_box.left : column == 1 ? (in_box.left + in_box.right - width) / 2.0f : in_box.right - width;
  out.right = out.left + width;
  // Screen y grows upward, so top is the larger value. A block 46 high in the middle of a box from
  // 0 to 100 gets its top at 73 and its bottom at 27.
  out.top = row == 0 ? in_box.top : row == 1 ? (in_box.top + in_box.bottom + height) / 2.0f : in_box.bottom + height;
  out.bottom = out.top - height;
  return out;
}

// The shared length on an axis is negative when the boxes are apart. The comparison is strict, so
// boxes sharing exactly the margin do not overlap, nor do boxes that share enough on one axis
// only.
bool boxes_overlap(const screen_box& in_a, const screen_box& in_b, float in_margin) {
  const float x = std::min(in_a.right, in_b.right) - std::max(in_a.left, in_b.left);
  const float y = std::min(in_a.top, in_b.top) - std::max(in_a.bottom, in_b.bottom);
  return x > in_margin && y > in_margin;
}

bool text_lines_of(const engine::text& in_text, screen_box& out) {
  screen_box box;
  if (!screen_box_of(*in_text.owner(), box)) return false;
  out = drawn_lines(in_text, box);
  return true;
}

::testing::AssertionResult text_clear_of_controls(const engine::text& in_text, const engine::game_object& in_root) {
  const std::string who = path_of(in_text.owner());
  screen_box lines;
  if (!text_lines_of(in_text, lines)) return ::testing::AssertionFailure() << who << " has no screen rectangle";
  const engine::vec2 screen = engine::screen_size();
  // The screen is tested first, so a text that runs off it is reported for that even if it also
  // covers a control.
  if (lines.left < -MARGIN || lines.bottom < -MARGIN || lines.right > screen.x + MARGIN || lines.top > screen.y + MARGIN)
    return ::testing::AssertionFailure() << who << "'s lines " << box_text(lines) << " run off the screen";
  screen_box box;
  if (const engine::game_object* hit = control_under(lines, in_root, *in_text.owner(), box))
    return ::testing::AssertionFailure() << who << "'s lines " << box_text(lines) << " stand over " << path_of(hit) << " at "
                                         << box_text(box);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult box_clear_of_controls(const engine::game_object& in_obj, const engine::game_object& in_root) {
  const std::string who = path_of(&in_obj);
  screen_box own;
  if (!screen_box_of(in_obj, own)) return ::testing::AssertionFailure() << who << " has no screen rectangle";
  const engine::vec2 screen = engine::screen_size();
  if (own.left < -MARGIN || own.bottom < -MARGIN || own.right > screen.x + MARGIN || own.top > screen.y + MARGIN)
    return ::testing::AssertionFailure() << who << " at " << box_text(own) << " runs off the screen";
  screen_box box;
  if (const engine::game_object* hit = control_under(own, in_root, in_obj, box))
    return ::testing::AssertionFailure() << who << " at " << box_text(own) << " stands over " << path_of(hit) << " at "
                                         << box_text(box);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult text_inside(const engine::text& in_text, const engine::game_object& in_panel) {
  screen_box lines, panel;
  if (!text_lines_of(in_text, lines) || !screen_box_of(in_panel, panel))
    return ::testing::AssertionFailure() << "no screen rectangle for " << path_of(in_text.owner()) << " or its panel";
  // Each edge may pass the panel's by up to the margin, so small errors in the estimated glyph
  // size do not fail the check.
  if (lines.left < panel.left - MARGIN || lines.right > panel.right + MARGIN || lines.bottom < panel.bottom - MARGIN ||
      lines.top > panel.top + MARGIN)
    return ::testing::AssertionFailure() << path_of(in_text.owner()) << "'s lines " << box_text(lines) << " leave "
                                         << path_of(&in_panel) << " at " << box_text(panel);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult texts_apart(const engine::text& in_a, const engine::text& in_b) {
  screen_box a, b;
  if (!text_lines_of(in_a, a) || !text_lines_of(in_b, b))
    return ::testing::AssertionFailure() << "a text without a screen rectangle";
  if (boxes_overlap(a, b, MARGIN))
    return ::testing::AssertionFailure() << path_of(in_a.owner()) << "'s lines " << box_text(a) << " overlap "
                                         << path_of(in_b.owner()) << "'s " << box_text(b);
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
