#pragma once
// Where a text's lines stand on the screen, estimated from its font size and
// content (lines do not wrap: a long one runs past its rectangle), and checks
// that they stay clear of the controls a person taps and inside the panel
// they belong to.
#include <gtest/gtest.h>

#include "support/tap.h"

namespace engine {
class text;
}  // namespace engine

namespace test_support {

// The block the text's lines cover, placed in its rectangle's box by its alignment.
screen_box drawn_lines(const engine::text& in_text, const screen_box& in_box);
// Whether the two boxes share more than in_margin on both axes.
bool boxes_overlap(const screen_box& in_a, const screen_box& in_b, float in_margin);
// The text's lines on the screen; false when it has no screen rectangle.
bool text_lines_of(const engine::text& in_text, screen_box& out);
// The text's lines lie on the screen and overlap no active interactable
// control under in_root; the message names what they cover.
::testing::AssertionResult text_clear_of_controls(const engine::text& in_text, const engine::game_object& in_root);
// The object's rectangle (a band, a panel that draws over others) lies on
// the screen and overlaps no active interactable control under in_root.
::testing::AssertionResult box_clear_of_controls(const engine::game_object& in_obj, const engine::game_object& in_root);
// The text's lines lie inside the object's rectangle.
::testing::AssertionResult text_inside(const engine::text& in_text, const engine::game_object& in_panel);
// The two texts' lines do not overlap.
::testing::AssertionResult texts_apart(const engine::text& in_a, const engine::text& in_b);

}  // namespace test_support
