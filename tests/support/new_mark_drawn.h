#pragma once
// What a list cell draws of its "new" mark, read from the painter's record
// as a person sees it: a small badge in a colour of its own (never a white
// block) in the cell's top right corner, or nothing at all.
#include <gtest/gtest.h>

#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"

namespace test_support {

inline ::testing::AssertionResult new_mark_drawn(const engine::window::frame_record& in_frame,
                                                 const engine::graphic& in_cell, const engine::graphic& in_mark) {
  const auto cell = in_frame.of(&in_cell);
  const auto mark = in_frame.of(&in_mark);
  if (cell.empty()) return ::testing::AssertionFailure() << "the cell draws nothing";
  if (mark.size() != 1) return ::testing::AssertionFailure() << "the mark is drawn " << mark.size() << " times";
  const SDL_FRect& c = cell.front()->box;
  const SDL_FRect& m = mark.front()->box;
  const SDL_Color ink = mark.front()->color;
  if (ink.r >= 245 && ink.g >= 245 && ink.b >= 245) return ::testing::AssertionFailure() << "the mark is a white block";
  if (m.w * m.h > c.w * c.h / 9.0f)
    return ::testing::AssertionFailure() << "the mark (" << m.w << "x" << m.h << ") covers much of its cell (" << c.w
                                         << "x" << c.h << ")";
  const float cx = m.x + m.w / 2.0f, cy = m.y + m.h / 2.0f;
  if (cx < c.x + c.w / 2.0f || cx > c.x + c.w || cy < c.y || cy > c.y + c.h / 2.0f)
    return ::testing::AssertionFailure() << "the mark at " << m.x << "," << m.y
                                         << " is not in its cell's top right corner";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult no_new_mark_drawn(const engine::window::frame_record& in_frame,
                                                    const engine::graphic& in_mark) {
  if (in_frame.of(&in_mark).empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "a mark is drawn";
}

}  // namespace test_support
