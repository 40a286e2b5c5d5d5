// The world map dragged by its ground as a person drags it in the composed
// client: it moves both ways until the map's edge meets the screen's (the
// ground drawn out to it), and the nodes nearest each edge are then tapped
// where they stand.
#include <gtest/gtest.h>

#include <string>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_screen.h"
#include "ui/popup_mgr.h"
#include "ui/scroll_ui.h"
#include "world_map/stage_select.h"

namespace {

using index = ns_popup::popup_enum::index;

class map_drag : public e2e_support::composed_client_test {
 protected:
  static ns_scroll::scroll_ui* scroll() {
    engine::game_object* obj = engine::find("scroll");
    return obj != nullptr ? obj->get_component<ns_scroll::scroll_ui>() : nullptr;
  }
  // Drags of the ground by a third of the screen each until the map stops moving.
  void drag_to_the_end(engine::vec2 in_step) {
    engine::game_object* ground = engine::find("touch");
    ASSERT_NE(ground, nullptr);
    for (int drags = 0; drags < 20; ++drags) {
      const engine::vec2 before = scroll()->target_pos_anchored();
      engine::vec2 from;
      ASSERT_TRUE(test_support::free_point_on(*ground, from));
      test_support::drag(from, {from.x + in_step.x, from.y + in_step.y}, tap_step());
      if (scroll()->target_pos_anchored() == before) return;
    }
    FAIL() << "the map kept moving";
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static bool shows_stage_select_of(int32_t in_stage) {
    const auto* select = dynamic_cast<const map::stage_select::stage_select*>(popups().get_item(index::STAGE_SELECT));
    // Shown and faded in: it takes taps.
    return popups().is_show(index::STAGE_SELECT) && select != nullptr && select->stage_index() == in_stage &&
           !select->did_click();
  }
};

TEST_F(map_drag, the_map_drags_to_both_ends_where_the_outermost_nodes_take_a_tap) {
  ASSERT_TRUE(to_the_map());
  ASSERT_NE(scroll(), nullptr);
  const engine::vec2 screen = engine::screen_size();
  struct end {
    const char* name;
    engine::vec2 drag;  // the pointer's way across the screen, a third of it
    int32_t stage;      // the outermost normal stage on that side
  };
  // Stage 199 stands farthest left (x -1800), stage 37 farthest right (x 2400),
  // stage 48 lowest (y -1080); the dark eye's place 15 highest (y 1080).
  const end ends[] = {{"left", {screen.x / 3.0f, 0.0f}, 199},
                      {"right", {-screen.x / 3.0f, 0.0f}, 37},
                      {"bottom", {0.0f, screen.y / 3.0f}, 48}};
  for (const end& e : ends) {
    SCOPED_TRACE(e.name);
    drag_to_the_end(e.drag);
    // The content stops where the map's edge meets the view's.
    const ns_rect::rect& bound = scroll()->bound();
    const engine::vec2 at = scroll()->target_pos_anchored();
    const float stop = e.drag.x > 0.0f ? bound.right() : e.drag.x < 0.0f ? bound.left() : bound.top();
    EXPECT_FLOAT_EQ(e.drag.x != 0.0f ? at.x : at.y, stop);
    // There the map's ground still covers the screen out to that edge: no band of bare background.
    test_support::screen_box ground;
    ASSERT_TRUE(test_support::screen_box_of(*engine::find("touch"), ground));
    if (e.drag.x > 0.0f) {
      EXPECT_LE(ground.left, 0.5f);
    }
    if (e.drag.x < 0.0f) {
      EXPECT_GE(ground.right, screen.x - 0.5f);
    }
    ASSERT_TRUE(tap_node(e.stage));
    ASSERT_TRUE(run_until([&] { return shows_stage_select_of(e.stage); }, 120, 1));
    // Closed by a tap on its dark background, where the popup's root takes it.
    engine::vec2 outside;
    ASSERT_TRUE(test_support::free_point_on(*popups().get_item(index::STAGE_SELECT)->owner(), outside));
    test_support::press_at(outside, tap_step());
    ASSERT_TRUE(run_until([this] { return !popups().is_show(index::STAGE_SELECT); }, 120, 1));
  }
  drag_to_the_end({0.0f, -screen.y / 3.0f});
  EXPECT_FLOAT_EQ(scroll()->target_pos_anchored().y, scroll()->bound().bottom());
  const auto* dark_eye = client::stage_play::find_node(15);
  ASSERT_NE(dark_eye, nullptr);
  engine::vec2 centre;
  EXPECT_TRUE(drag_map_into_reach(*dark_eye->owner(), centre));
}

}  // namespace
