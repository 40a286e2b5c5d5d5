/*
 * Checks the drag and wheel input of the lists by stepping whole engine frames. Each frame call
 * feeds a pointer position, the button and perhaps a wheel value, steps the app once, and the test
 * then reads the list's offset and the scroller's state. State carries over from frame to frame,
 * so the order of the calls is the gesture: a press, moves with the button held, then a release.
 * The flag behind ListViewScroller::is_scrolling is static and shared by all lists, so the drags
 * here are ended before their test returns.
 */
#include "ui/list_view_scroller.h"

#include <cmath>

#include "engine/time.h"
#include "ui/list_view_test_fixture.h"

namespace ListView::test {
namespace {

using list_view_scroller = list_view_fixture;

// A pointer position relative to the canvas centre (512, 256), with y growing upwards: at(0, 50)
// is (512, 306).
engine::vec2 at(float in_dx, float in_dy) { return {CENTRE.x + in_dx, CENTRE.y + in_dy}; }

TEST_F(list_view_scroller, layouts_get_the_scroller_of_their_axis) {
  EXPECT_NE(make_list<list_h>({500, 100}, 20)->get_component<ListViewScrollerUI_H>(), nullptr);
  EXPECT_NE(make_list<list_vh>({300, 400}, 40)->get_component<ListViewScrollerUI_H>(), nullptr);
  EXPECT_NE(make_list<list_v>({400, 500}, 20)->get_component<ListViewScrollerUI_V>(), nullptr);
  EXPECT_NE(make_list<list_hv>({400, 300}, 40)->get_component<ListViewScrollerUI_V>(), nullptr);
}

TEST_F(list_view_scroller, a_drag_moves_only_from_ten_pixels_then_follows_the_pointer) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  auto* s = l->get_component<ListViewScrollerUI_V>();
  frame(at(0, 0), true);
  EXPECT_EQ(s->state(), mouse_state::DOWN);
  EXPECT_TRUE(l->is_scrolling());
  frame(at(0, 9), true);  // upwards: toward the end of a column
  EXPECT_EQ(l->scrollOffset, 0);
  EXPECT_FALSE(ListViewScroller::is_scrolling());
  // The start distance is inclusive, and the whole distance since the press counts, so the offset
  // goes from 0 at 9 pixels straight to -10 at 10.
  frame(at(0, 10), true);
  EXPECT_FLOAT_EQ(l->scrollOffset, -10);
  EXPECT_EQ(s->state(), mouse_state::DRAG);
  EXPECT_TRUE(ListViewScroller::is_scrolling());
  frame(at(0, 50), true);
  EXPECT_FLOAT_EQ(l->scrollOffset, -50);
  frame(at(0, 50), false);
  EXPECT_EQ(s->state(), mouse_state::UP);
  EXPECT_FALSE(ListViewScroller::is_scrolling());
  EXPECT_FALSE(l->is_scrolling());

  list_h* h = make_list<list_h>({500, 100}, 20);
  frame(at(0, 0), true);
  frame(at(-30, 0), true);  // leftwards: toward the end of a row
  EXPECT_FLOAT_EQ(h->scrollOffset, -30);
  frame(at(-30, 0), true);
  // A second finger counts as a release.
  engine::input::feed_touch_count(2);
  // The button is still fed as held, so only the touch count can have ended this drag.
  frame(at(-30, 0), true);
  EXPECT_FALSE(ListViewScroller::is_scrolling());
  EXPECT_FALSE(h->is_scrolling());
}

TEST_F(list_view_scroller, a_press_that_starts_off_the_list_is_ignored_until_release) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  auto* s = l->get_component<ListViewScrollerUI_V>();
  // The view is 400 wide and centred, so it reaches 200 to each side and x + 300 lies outside it.
  frame(at(300, 0), true);  // beside the list
  EXPECT_EQ(s->state(), mouse_state::DOWN_EXCEPTION);
  // The pointer is over the list now, but the button was never let go. Were this taken as a new
  // press, the 80 pixel move after it would scroll to -80.
  frame(at(0, 0), true);
  frame(at(0, 80), true);
  EXPECT_EQ(l->scrollOffset, 0);
  frame(at(0, 80), false);
  EXPECT_EQ(s->state(), mouse_state::UP);
}

TEST_F(list_view_scroller, input_is_ignored_while_a_tutorial_runs_and_a_drag_under_way_ends) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  auto* s = l->get_component<ListViewScrollerUI_V>();
  tutorial_ = true;
  frame(at(0, 0), true);
  frame(at(0, 60), true);
  frame(at(0, 60), true, -2.0f);
  EXPECT_EQ(l->scrollOffset, 0);
  EXPECT_EQ(s->state(), mouse_state::UP);
  // Lets the button go while the tutorial still runs, so that the next held frame counts as a new
  // press.
  frame(at(0, 60), false);

  tutorial_ = false;
  frame(at(0, 0), true);
  frame(at(0, 40), true);
  ASSERT_TRUE(ListViewScroller::is_scrolling());
  tutorial_ = true;
  // The pointer moves on to 90, but the offset stays at the -40 of the frame before: the blocked
  // frame ends the drag without applying its position.
  frame(at(0, 90), true);
  EXPECT_FLOAT_EQ(l->scrollOffset, -40);
  EXPECT_FALSE(ListViewScroller::is_scrolling());
  EXPECT_FALSE(l->is_scrolling());
}

TEST_F(list_view_scroller, the_wheel_scrolls_the_list_under_the_pointer) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  frame(at(0, 0), false, -2.0f);
  // One wheel unit moves this list by 30: -2 gives -60, and the later +1 brings it back to -30.
  EXPECT_FLOAT_EQ(l->scrollOffset, -60);
  frame(at(300, 0), false, -2.0f);  // not over the list
  EXPECT_FLOAT_EQ(l->scrollOffset, -60);
  frame(at(0, 0), false, 1.0f);
  EXPECT_FLOAT_EQ(l->scrollOffset, -30);
}

TEST_F(list_view_scroller, a_drag_across_a_pause_leaves_a_finite_offset_and_no_fling) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  frame(at(0, 0), true);
  frame(at(0, 20), true);
  frame(at(0, 40), true);
  // A time scale of 0 makes delta_time 0, so a speed taken as distance over time would divide by
  // zero; 0 / 0 gives NaN, which would spread to the offset and the item positions.
  engine::set_time_scale(0.0f);
  frame(at(0, 40), true);  // paused: the move of the last frame is measured with no time
  frame(at(0, 40), true);  // paused and still
  EXPECT_EQ(engine::delta_time(), 0.0f);
  frame(at(0, 40), false);
  engine::set_time_scale(1.0f);
  // Two frames with time running again and the button up give leftover momentum a chance to show;
  // the offset must still be -40.
  frame(at(0, 40), false);
  frame(at(0, 40), false);
  EXPECT_FALSE(std::isnan(l->scrollOffset));
  EXPECT_FLOAT_EQ(l->scrollOffset, -40);
  EXPECT_EQ(l->scroll_delta(), 0);
  EXPECT_FALSE(std::isnan(pos_of(l, 1).y));
}

}  // namespace
}  // namespace ListView::test
