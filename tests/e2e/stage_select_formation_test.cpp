// The stage select reached by taps from the map in the composed client: on
// its formation tab, the shown tab's check mark stands inside its tab, clear
// of its label.
#include <gtest/gtest.h>

#include <string>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

// The gap a mark keeps from its label's estimated lines (glyphs run a
// little wider than the estimate).
constexpr float MARK_GAP = 6.0f;

class stage_select_formation : public e2e_support::composed_client_test {};

TEST_F(stage_select_formation, the_tabs_marks_stand_clear_of_their_labels) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT); }, 120, 1));
  settle(30);
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_party"));
  settle(30);
  const engine::game_object* tabs = shown_root(index::STAGE_SELECT)->find_child("contents/tab");
  ASSERT_NE(tabs, nullptr);
  int marks = 0;
  for (const engine::game_object* tab : tabs->children()) {
    const engine::game_object* mark = tab->find_child("img_check");
    if (mark == nullptr || !mark->active_in_hierarchy()) continue;
    ++marks;
    test_support::screen_box mark_box, tab_box, label;
    ASSERT_TRUE(test_support::screen_box_of(*mark, mark_box) && test_support::screen_box_of(*tab, tab_box));
    EXPECT_TRUE(mark_box.left >= tab_box.left && mark_box.right <= tab_box.right && mark_box.bottom >= tab_box.bottom &&
                mark_box.top <= tab_box.top)
        << tab->name() << ": " << test_support::box_text(mark_box) << " in " << test_support::box_text(tab_box);
    ASSERT_TRUE(test_support::text_lines_of(*tab->find_child("txt")->get_component<engine::text>(), label));
    EXPECT_FALSE(test_support::boxes_overlap(mark_box, label, -MARK_GAP))
        << tab->name() << "'s mark " << test_support::box_text(mark_box) << " stands over its label "
        << test_support::box_text(label);
  }
  EXPECT_EQ(marks, 1) << "the shown tab's mark";
}

}  // namespace
