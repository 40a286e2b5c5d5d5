#include "ui/popup_place.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/ui_place.h"

namespace {

using namespace ns_ui::at;

// A part the builder leaves where a fresh rectangle sits, with one child
// pinned at each of its side edges before the panel places it.
TEST(popup_place, parts_pinned_to_an_unplaced_part_follow_its_final_rectangle) {
  engine::app app;
  engine::game_object* root = engine::create_object("popup");
  ns_ui::stretch_over_parent(*root);
  engine::game_object* row = engine::create_object("unit", root);
  row->add_component<engine::rect_transform>();
  engine::game_object* left = engine::create_object("left", row);
  ns_ui::pin_in_parent(*left, {0.0f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
  engine::game_object* right = engine::create_object("right", row);
  ns_ui::pin_in_parent(*right, {1.0f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});

  ns_popup::place_popup_parts(*root);

  const float width = row->get_component<engine::rect_transform>()->size().x;
  ASSERT_GT(width, 100.0f) << "the part takes the panel's width";
  // Local x of each child's centre: its edge lies on the part's edge.
  EXPECT_FLOAT_EQ(left->local_position().x, -width / 2.0f + 5.0f);
  EXPECT_FLOAT_EQ(right->local_position().x, width / 2.0f - 5.0f);
}

}  // namespace
