// The stage select reached by taps from the map in the composed client: on
// its formation tab, the shown tab's check mark stands inside its tab, clear
// of its label; a hero picked from the party grid is put down again by a tap
// on the editor's ground; the preview's figures stand as the party grid's
// slots do, each taking its own tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_overview.h"
#include "world_map/team_overview_backdrop.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
namespace ps = map::stage_select::party_set;

// The gap a mark keeps from its label's estimated lines (glyphs run a
// little wider than the estimate).
constexpr float MARK_GAP = 6.0f;

class stage_select_formation : public e2e_support::composed_client_test {
 protected:
  // The stage select of stage 1 on its formation tab.
  ::testing::AssertionResult open_formation() {
    if (!to_the_map()) return ::testing::AssertionFailure() << "the map was not reached";
    if (auto tapped = tap_node(1); !tapped) return tapped;
    if (!run_until([] { return ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT); }, 120, 1))
      return ::testing::AssertionFailure() << "the stage select did not show";
    settle(30);
    if (auto tapped = tap(index::STAGE_SELECT, "item_party"); !tapped) return tapped;
    settle(30);
    return ::testing::AssertionSuccess();
  }
  static const engine::game_object* editor() {
    const engine::game_object* root = shown_root(index::STAGE_SELECT);
    return root ? root->find_child("contents/party/party_set") : nullptr;
  }
};

TEST_F(stage_select_formation, the_tabs_marks_stand_clear_of_their_labels) {
  ASSERT_TRUE(open_formation());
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

TEST_F(stage_select_formation, a_tap_on_the_ground_puts_a_picked_hero_down) {
  ASSERT_TRUE(open_formation());
  ASSERT_NE(editor(), nullptr);
  const auto* grid = editor()->find_child("party_list")->get_component<ps::party_list>();
  ASSERT_NE(grid, nullptr);
  const ps::party_item* placed = nullptr;
  for (const engine::game_object* slot : grid->owner()->children())
    if (const auto* item = slot->get_component<ps::party_item>(); item != nullptr && !item->is_empty()) placed = item;
  ASSERT_NE(placed, nullptr) << "a hero of the party";
  ASSERT_TRUE(tap(*placed->owner()));
  settle(5);
  ASSERT_EQ(grid->current_state(), ps::party_list::EQUIP) << "the hero tapped is picked";
  // The ground is tapped beside the editor's parts.
  engine::vec2 ground;
  ASSERT_TRUE(test_support::free_point_on(*editor()->find_child("layer"), ground));
  test_support::press_at(ground, tap_step());
  settle(5);
  EXPECT_EQ(grid->current_state(), ps::party_list::NONE);
}

// The battle place's backdrop over its field, both across the whole editor
// and drawn before (under) its parts.
TEST_F(stage_select_formation, the_backdrop_and_field_lie_across_the_editor_under_its_parts) {
  ASSERT_TRUE(open_formation());
  ASSERT_NE(editor(), nullptr);
  const auto* sky = editor()->find_child("bg")->get_component<map::stage_select::stage::mid::bg>();
  const auto* ground = editor()->find_child("field")->get_component<map::stage_select::stage::mid::field>();
  ASSERT_TRUE(sky && sky->obj() && ground && ground->obj()) << "the pictures were not loaded";
  test_support::offscreen_painter painter;
  const engine::window::frame_record& frame = painter.paint(app_);
  const auto drawn_of = [&frame](const map::stage_select::stage::mid::backdrop& in_picture) {
    const std::vector<const engine::window::drawn*> drawn = frame.of(in_picture.obj()->get_component<engine::image>());
    return drawn.size() == 1 ? drawn[0] : nullptr;
  };
  const engine::window::drawn* back = drawn_of(*sky);
  const engine::window::drawn* floor = drawn_of(*ground);
  ASSERT_TRUE(back && floor) << "the backdrop or the field is not drawn";
  test_support::screen_box area;
  ASSERT_TRUE(test_support::screen_box_of(*editor(), area));
  const float top = engine::screen_size().y - area.top, bottom = engine::screen_size().y - area.bottom;
  for (const engine::window::drawn* picture : {back, floor}) {
    EXPECT_NEAR(picture->box.x, area.left, 2.0f);
    EXPECT_NEAR(picture->box.w, area.width(), 2.0f);
  }
  EXPECT_NEAR(back->box.y, top, 2.0f);
  EXPECT_NEAR(back->box.y + back->box.h, floor->box.y, 2.0f) << "the backdrop stands on the field";
  EXPECT_NEAR(floor->box.y + floor->box.h, bottom, 2.0f);
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const engine::graphic* source = frame.items[i].source;
    if (source == nullptr || source->owner()->get_component_in_parent<ps::party_list>() == nullptr) continue;
    EXPECT_GT(i, std::max(frame.index_of(back), frame.index_of(floor))) << "a slot lies under the backdrop";
    break;
  }
}

// Each preview item stands left of, right of, above or below another as the
// party grid's item of its slot does; each figure on them is reached by a tap.
TEST_F(stage_select_formation, the_preview_mirrors_the_party_grid_and_each_figure_takes_a_tap) {
  ASSERT_TRUE(open_formation());
  ASSERT_NE(editor(), nullptr);
  const auto* preview = editor()->find_child("overview")->get_component<ps::overview::overview>();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->items().size(), 9u);
  const auto centre_of = [](const engine::game_object& in_obj) {
    test_support::screen_box box;
    EXPECT_TRUE(test_support::screen_box_of(in_obj, box)) << in_obj.name();
    return engine::vec2{(box.left + box.right) / 2.0f, (box.bottom + box.top) / 2.0f};
  };
  const auto side = [](float in_a, float in_b) { return in_a < in_b - 1.0f ? -1 : (in_a > in_b + 1.0f ? 1 : 0); };
  int figures = 0;
  for (const auto& a : preview->items()) {
    const engine::vec2 at = centre_of(*a->owner());
    const engine::vec2 slot_at = centre_of(*editor()->find_child("party_list/item" + std::to_string(a->slot_index())));
    for (const auto& b : preview->items()) {
      const engine::vec2 other = centre_of(*b->owner());
      const engine::vec2 slot_other =
          centre_of(*editor()->find_child("party_list/item" + std::to_string(b->slot_index())));
      EXPECT_EQ(side(at.x, other.x), side(slot_at.x, slot_other.x)) << a->owner()->name() << " / " << b->owner()->name();
      EXPECT_EQ(side(at.y, other.y), side(slot_at.y, slot_other.y)) << a->owner()->name() << " / " << b->owner()->name();
    }
    if (a->unit() == nullptr) continue;
    ++figures;
    EXPECT_TRUE(tap("btn", a->owner())) << a->owner()->name();
  }
  EXPECT_GE(figures, 2) << "the party's heroes";
}
