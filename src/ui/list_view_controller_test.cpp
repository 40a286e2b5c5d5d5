/*
 * Checks the four UI list layouts against worked numbers: which records are bound at an offset,
 * where items are placed, how idle items are reused, and how momentum, steps and the wheel respect
 * the ends. The parameterised suite builds a list from each table row and compares its window; the
 * other tests drive fixture lists directly. Where a test writes scrollOffset, the bindings and
 * positions it checks are those of the update or frame that follows. Offsets run from 0 at the
 * start down to a negative limit at the end.
 */
#include <cctype>
#include <string>

#include "ui/list_view_test_fixture.h"

namespace ListView::test {
namespace {

using list_view_controller = list_view_fixture;

// --- the recycling window ---------------------------------------------------------

struct window_case {
  // Also the test's name once spaces and punctuation become underscores, so two rows must not
  // differ in those characters alone.
  const char* name;
  list_layout layout;
  int count;
  engine::vec2 range;
  // Extra length added to the content; it can make a list scroll that has no records at all.
  float end_pos;
  float offset;
  int first;  // bound records first..last (-1: none)
  int last;
  // Minus the content length beyond the view, or 0 when nothing lies beyond it: 20 records of 100
  // in a view of 500 give -(2000 - 500) = -1500.
  float min_offset;
  bool scrollable;
};

// Item pitch 100 x 100 throughout.
const window_case k_window_cases[] = {
    {"V at the start, one spare after the view", list_layout::V, 20, {400, 500}, 0, 0, 0, 5, -1500, true},
    {"V one item on", list_layout::V, 20, {400, 500}, 0, -100, 1, 7, -1500, true},
    {"V between items", list_layout::V, 20, {400, 500}, 0, -250, 2, 8, -1500, true},
    {"V at the end", list_layout::V, 20, {400, 500}, 0, -1500, 15, 19, -1500, true},
    {"V shorter than the view", list_layout::V, 3, {400, 500}, 0, 0, 0, 2, 0, false},
    {"V exactly the view", list_layout::V, 5, {400, 500}, 0, 0, 0, 4, 0, false},
    {"V without records but with an end length", list_layout::V, 0, {400, 500}, 600, 0, -1, -1, -100, true},
    {"H 250 wide counts 2 (halves to even)", list_layout::H, 20, {250, 100}, 0, 0, 0, 2, -1750, true},
    {"H 350 wide counts 4 (halves to even)", list_layout::H, 20, {350, 100}, 0, 0, 0, 4, -1650, true},
    {"HV 4 x 3 with 10 records", list_layout::HV, 10, {400, 300}, 50, 0, 0, 9, -50, true},
    {"HV one and a half rows on", list_layout::HV, 40, {400, 300}, 0, -150, 4, 23, -700, true},
    {"VH one and a half columns on", list_layout::VH, 40, {300, 400}, 0, -150, 4, 23, -700, true},
};

class list_view_window : public list_view_fixture, public ::testing::WithParamInterface<window_case> {
 public:
  // The layout is a run-time value in the table but part of the list's type, so the switch picks
  // the type and hands back the shared base.
  list_base* make(const window_case& c) {
    switch (c.layout) {
      case list_layout::H: return make_list<list_h>(c.range, c.count, c.end_pos);
      case list_layout::V: return make_list<list_v>(c.range, c.count, c.end_pos);
      case list_layout::HV: return make_list<list_hv>(c.range, c.count, c.end_pos);
      case list_layout::VH: return make_list<list_vh>(c.range, c.count, c.end_pos);
    }
    return nullptr;
  }
};

TEST_P(list_view_window, binds_exactly_the_records_around_the_view) {
  const window_case& c = GetParam();
  list_base* l = make(c);
  EXPECT_FLOAT_EQ(l->min_scroll_offset(), c.min_offset);
  EXPECT_EQ(l->is_scroll_enable(), c.scrollable);
  l->scrollOffset = c.offset;
  l->ViewUpdate(true);
  EXPECT_EQ(bound(l), c.first < 0 ? std::vector<int>{} : range_of(c.first, c.last));
  // Every other item object is idle: hidden and unbound.
  int idle = 0;
  // A hidden item that still holds a record adds 100 instead of 1, so a missed unbinding throws
  // the total off just as a wrong number of hidden items does.
  for (int k = 0; k < l->item_count(); ++k)
    if (!l->item_at(k)->owner()->active_self()) idle += l->item_at(k)->data() ? 100 : 1;
  EXPECT_EQ(idle, l->item_count() - static_cast<int>(bound(l).size()));
}

INSTANTIATE_TEST_SUITE_P(cases, list_view_window, ::testing::ValuesIn(k_window_cases),
                         [](const auto& in_info) {
                           std::string n = in_info.param.name;
                           // Test names accept only letters, digits and underscores; the cast
                           // below keeps isalnum defined for negative char values.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(list_view_controller, places_items_by_layout_and_reports_the_window_start) {
  list_v* v = make_list<list_v>({400, 500}, 20);
  v->start_pos = {10, 20, 0};
  v->scrollOffset = -250;
  v->ViewUpdate(true);
  EXPECT_EQ(pos_of(v, 2), (engine::vec2{10, 70}));   // 20 - (200 - 250)
  EXPECT_EQ(pos_of(v, 8), (engine::vec2{10, -530}));  // 20 - (800 - 250)
  ASSERT_FALSE(first_items_.calls.empty());
  // The data offset is -3, so the event carries 3 and 5 visible + 3 = 8; the first value is one
  // more than the first bound record, 2.
  EXPECT_EQ(first_items_.calls.back(), (std::pair<int, int>{3, 8}));

  list_hv* hv = make_list<list_hv>({400, 300}, 40);
  hv->scrollOffset = -150;
  hv->ViewUpdate(true);
  EXPECT_EQ(pos_of(hv, 6), (engine::vec2{200, 50}));  // row 1, place 2: (100 x 2, -(100 - 150))
  list_vh* vh = make_list<list_vh>({300, 400}, 40);
  vh->scrollOffset = -150;
  vh->ViewUpdate(true);
  EXPECT_EQ(pos_of(vh, 6), (engine::vec2{-50, -200}));  // column 1, place 2
  list_h* h = make_list<list_h>({500, 100}, 20);
  h->scrollOffset = -30;
  h->ViewUpdate(true);
  EXPECT_EQ(pos_of(h, 3), (engine::vec2{270, 0}));
}

// A list left to its defaults lays out from its view's top left, whatever its
// layout: the first item fills the view's top left box, so none of the
// first items lies outside the view.
TEST_F(list_view_controller, a_list_by_default_starts_at_its_top_left) {
  const auto first_at = [](auto* in_list) { return pos_of(in_list, 0); };
  // The expected values are item centres measured from the view's centre: x = -400 / 2 + 50 =
  // -150, y = 500 / 2 - 50 = 200.
  EXPECT_EQ(first_at(make_list<list_v>({400, 500}, 20, 0.0f, {}, true)), (engine::vec2{-150, 200}));
  EXPECT_EQ(first_at(make_list<list_h>({500, 100}, 20, 0.0f, {}, true)), (engine::vec2{-200, 0}));
  EXPECT_EQ(first_at(make_list<list_hv>({400, 300}, 40, 0.0f, {}, true)), (engine::vec2{-150, 100}));
  // Padding widens the pitch, not the first box.
  auto* padded = make_list<list_vh>({300, 400}, 40, 0.0f, {10, 10, 0}, true);
  EXPECT_EQ(first_at(padded), (engine::vec2{-100, 150}));
  EXPECT_EQ(pos_of(padded, 1), (engine::vec2{-100, 40}));
}

// --- recycling ---------------------------------------------------------------------

TEST_F(list_view_controller, scrolling_end_to_end_reuses_a_fixed_set_of_items) {
  list_v* l = make_list<list_v>({400, 500}, 200);
  const int made = l->item_count();
  // The window -1..5 spans 7 records, so 8 objects leave room for one more than can be bound at
  // once.
  EXPECT_LE(made, 5 + 3);
  for (float o = 0; o >= l->min_scroll_offset(); o -= 37) {
    l->scrollOffset = o;
    l->ViewUpdate(false);
  }
  for (float o = l->min_scroll_offset(); o <= 0; o += 53) {
    l->scrollOffset = o;
    l->ViewUpdate(false);
  }
  EXPECT_LE(l->item_count(), 5 + 3);
  // Each bound item shows its own record.
  for (int i : bound(l)) EXPECT_EQ(l->GetItemType(i)->data()->value, i);
}

TEST_F(list_view_controller, recycle_all_hides_every_item_and_a_refill_reuses_the_newest_first) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  const std::vector<int> shown = bound(l);
  test_item* last = l->GetItemType(shown.back());
  const int made = l->item_count();
  EXPECT_TRUE(l->RecycleAll());
  EXPECT_EQ(l->data_count(), 0);
  for (int k = 0; k < l->item_count(); ++k) {
    EXPECT_FALSE(l->item_at(k)->owner()->active_self());
    EXPECT_EQ(l->item_at(k)->data(), nullptr);
  }
  EXPECT_FALSE(l->RecycleAll());
  fill(l, 20);
  EXPECT_EQ(l->GetItemType(0), last);
  EXPECT_EQ(l->item_count(), made);
  // Setup refreshes once per binding: first for record 5, then for record 0.
  EXPECT_EQ(l->GetItemType(0)->refreshes, 2);
}

TEST_F(list_view_controller, records_are_listed_once_and_looked_up_safely) {
  list_v* l = make_list<list_v>({400, 500}, 0);
  auto a = std::make_shared<test_data>(7);
  EXPECT_TRUE(l->AddDataItem(a));
  EXPECT_FALSE(l->AddDataItem(a));
  EXPECT_FALSE(l->AddDataItem(nullptr));
  EXPECT_EQ(l->data_count(), 1);
  EXPECT_EQ(a->str_template, "list_item");
  EXPECT_EQ(l->get_data_index(a.get()), 0);
  EXPECT_EQ(l->get_data_index(nullptr), -1);
  EXPECT_EQ(l->GetDataType(1), nullptr);
  EXPECT_EQ(l->GetDataType(-1), nullptr);
  EXPECT_EQ(l->GetItemType(0), nullptr);  // not bound before an update
  l->ViewUpdate(true);
  EXPECT_EQ(l->get_item_using_data(a.get()), l->GetItemType(0));
  EXPECT_FALSE(l->Init());  // once only
}

// Covers two ways of having nothing to build: no template list, and one with an unregistered and
// an empty path. In the first the layout pass returns at once, in the second the pitch stays 0, so
// neither gets as far as enabling scrolling.
TEST_F(list_view_controller, a_missing_or_empty_template_list_binds_nothing_and_never_crashes) {
  engine::game_object* o = engine::create_object("list", canvas_);
  o->add_component<engine::rect_transform>()->set_size_delta({400, 500});
  list_v* none = o->add_component<list_v>();
  engine::game_object* o2 = engine::create_object("list2", canvas_);
  o2->add_component<engine::rect_transform>()->set_size_delta({400, 500});
  list_hv* missing = o2->add_component<list_hv>();
  missing->templates = {"prefab/test/not_registered", ""};
  frame(CENTRE, false);
  for (list_base* l : {static_cast<list_base*>(none), static_cast<list_base*>(missing)}) {
    fill(l, 10);
    EXPECT_TRUE(bound(l).empty());
    EXPECT_EQ(l->item_count(), 0);
    EXPECT_FALSE(l->is_scroll_enable());
  }
}

// --- scrolling: momentum, ends, wheel ------------------------------------------------

TEST_F(list_view_controller, a_fling_is_capped_then_damped_until_it_stops_at_the_end) {
  list_v* l = make_list<list_v>({400, 500}, 20);  // ends at -1500
  l->StartScrolling();
  l->scrollOffset = -200;  // 12800 per second, capped
  // The speed is measured over a held frame: -200 in 1/64 s is -12800, which the cap cuts to
  // -10000.
  frame(CENTRE, false);
  EXPECT_FLOAT_EQ(l->scroll_delta(), -10000);
  l->StopScrolling();
  frame(CENTRE, false);
  EXPECT_FLOAT_EQ(l->scrollOffset, -200 - 10000 * DT);
  EXPECT_FLOAT_EQ(l->scroll_delta(), -10000 + 2000 * DT);
  // At a damping of 2000 this speed would carry the list about 10000 x 10000 / (2 x 2000) = 25000
  // further, so it is the end at -1500 that stops it; the frame limit keeps a failure from looping
  // forever.
  for (int i = 0; i < 64 && l->scroll_delta() != 0; ++i) frame(CENTRE, false);
  EXPECT_FLOAT_EQ(l->scrollOffset, -1500);
  EXPECT_EQ(l->scroll_delta(), 0);
}

TEST_F(list_view_controller, a_slow_fling_stops_at_zero_without_turning_back) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  // The list is brought to -500 before the hold, so only the later move of 1000 * DT counts as the
  // fling.
  l->scrollOffset = -500;
  l->ViewUpdate(true);
  l->StartScrolling();
  l->scrollOffset = -500 - 1000 * DT;  // 1000 per second toward the end
  frame(CENTRE, false);
  l->StopScrolling();
  // Each frame takes off 2000 / 64 = 31.25, so 32 frames reach 0 and the remaining 8 would show
  // any drift back.
  for (int i = 0; i < 40; ++i) frame(CENTRE, false);  // 0.5 s of damping at 2000/s
  EXPECT_EQ(l->scroll_delta(), 0);
  // 1000 + 968.75 + ... + 31.25 over 32 frames, then nothing more.
  EXPECT_FLOAT_EQ(l->scrollOffset, -500 - 1000 * DT - 16.5f * 1000 * DT);
}

TEST_F(list_view_controller, a_release_beyond_either_end_snaps_back_with_no_momentum) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  for (float beyond : {300.0f, -1900.0f}) {
    l->StartScrolling();
    l->scrollOffset = beyond;
    frame(CENTRE, false);
    l->StopScrolling();
    // No frame runs between the release and these checks, so StopScrolling itself has to clamp the
    // offset and clear the speed.
    EXPECT_FLOAT_EQ(l->scrollOffset, beyond > 0 ? 0.0f : -1500.0f);
    EXPECT_EQ(l->scroll_delta(), 0);
  }
}

TEST_F(list_view_controller, a_tap_after_a_move_does_not_fling_from_the_old_hold) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  l->StartScrolling();
  frame(CENTRE, false);
  l->StopScrolling();
  // The move of 800 happens between two holds; a speed measured from the first hold's offset would
  // fling the list at the next tap.
  l->ScrollTo(8);  // moved without a hold
  EXPECT_FLOAT_EQ(l->scrollOffset, -800);
  l->StartScrolling();
  frame(CENTRE, false);
  l->StopScrolling();
  frame(CENTRE, false);
  EXPECT_FLOAT_EQ(l->scrollOffset, -800);
  EXPECT_EQ(l->scroll_delta(), 0);
}

TEST_F(list_view_controller, step_scrolls_follow_the_list_axis_and_stay_inside_the_ends) {
  // Items 150 wide and 100 high: a vertical list steps by 100, a row by 150.
  list_v* v = make_list<list_v>({400, 500}, 20, 0, {50, 0, 0});
  v->ScrollNext();
  EXPECT_FLOAT_EQ(v->scrollOffset, -100);
  v->ScrollPrev();
  v->ScrollPrev();
  EXPECT_FLOAT_EQ(v->scrollOffset, 0);
  v->ScrollTo(100);
  EXPECT_FLOAT_EQ(v->scrollOffset, v->min_scroll_offset());
  list_h* h = make_list<list_h>({600, 100}, 20, 0, {50, 0, 0});
  h->ScrollNext();
  EXPECT_FLOAT_EQ(h->scrollOffset, -150);
  list_hv* hv = make_list<list_hv>({400, 300}, 40);
  hv->ScrollTo(9);  // row 2
  EXPECT_FLOAT_EQ(hv->scrollOffset, -200);
}

TEST_F(list_view_controller, the_wheel_moves_by_its_step_and_never_past_an_end) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  // One wheel unit moves 30, so -2 gives -60; after that +5 would reach 90 and -100 would reach
  // -3000, and both are clamped.
  EXPECT_TRUE(l->scroll_wheel(-2));
  EXPECT_FLOAT_EQ(l->scrollOffset, -60);
  EXPECT_TRUE(l->scroll_wheel(5));
  EXPECT_FLOAT_EQ(l->scrollOffset, 0);
  EXPECT_TRUE(l->scroll_wheel(-100));
  EXPECT_FLOAT_EQ(l->scrollOffset, -1500);
  EXPECT_FALSE(l->scroll_wheel(0));
  EXPECT_FALSE(l->is_scrolling());
  list_v* short_list = make_list<list_v>({400, 500}, 3);
  EXPECT_FALSE(short_list->scroll_wheel(-2));
  EXPECT_FLOAT_EQ(short_list->scrollOffset, 0);
}

TEST_F(list_view_controller, dispose_drops_the_records_and_subscribers) {
  list_v* l = make_list<list_v>({400, 500}, 20);
  l->dispose();
  EXPECT_FALSE(l->did_init());
  EXPECT_EQ(l->data_count(), 0);
  EXPECT_TRUE(l->event_first_item_changed.empty());
  // A late update on a disposed list is refused with false.
  EXPECT_FALSE(l->ViewUpdate(true));
}

}  // namespace
}  // namespace ListView::test
