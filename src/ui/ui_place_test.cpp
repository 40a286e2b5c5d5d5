#include "ui/ui_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/grid_place.h"

namespace {

// A badge over a button: its picture and text stop taking the pointer,
// while the button inside it and the button's own label stay targets.
TEST(ui_place, decoration_stops_hitting_but_controls_inside_it_stay_targets) {
  engine::app app;
  engine::game_object* root = ns_ui::add_part(*engine::create_object("root"), "badge");
  auto* picture = ns_ui::add_part(*root, "img")->add_component<engine::image>();
  auto* label = ns_ui::add_part(*root, "txt")->add_component<engine::text>();
  engine::game_object* control = ns_ui::add_part(*root, "btn");
  control->add_component<engine::button>();
  auto* control_image = control->add_component<engine::image>();
  auto* control_label = ns_ui::add_part(*control, "txt")->add_component<engine::text>();

  EXPECT_EQ(ns_ui::make_decoration(*root), 2);
  EXPECT_FALSE(picture->raycast_target());
  EXPECT_FALSE(label->raycast_target());
  EXPECT_TRUE(control_image->raycast_target());
  EXPECT_TRUE(control_label->raycast_target());
}

// A grid filled after its first layout: without the rebuild its new cells
// would share the fresh rectangle's spot until a later frame.
TEST(ui_place, rebuild_lays_out_cells_added_after_the_grid_was_made) {
  engine::app app;
  engine::game_object* grid_obj = ns_ui::add_pinned(*engine::create_object("root"), "grid", ns_ui::at::MIDDLE,
                                                    {0.0f, 0.0f}, {300.0f, 200.0f});
  grid_obj->add_component<ns_ui::grid_place>()->set_grid(3, {100.0f, 100.0f}, 0.0f);
  engine::game_object* first = ns_ui::add_part(*grid_obj, "cell");
  engine::game_object* second = ns_ui::add_part(*grid_obj, "cell");

  EXPECT_GE(ns_ui::rebuild_filled(*grid_obj), 1);
  EXPECT_NE(first->local_position().x, second->local_position().x);
}

// Reversed, four items in three columns: the first stands in the fourth box
// (the second row's start), the last in the first box.
TEST(ui_place, a_reversed_grid_puts_its_first_child_in_the_last_box) {
  engine::app app;
  engine::game_object* grid_obj = ns_ui::add_pinned(*engine::create_object("root"), "grid", ns_ui::at::MIDDLE,
                                                    {0.0f, 0.0f}, {300.0f, 200.0f});
  auto* grid = grid_obj->add_component<ns_ui::grid_place>();
  grid->set_grid(3, {100.0f, 100.0f}, 0.0f);
  grid->set_reversed(true);
  std::vector<engine::game_object*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(ns_ui::add_part(*grid_obj, "cell"));

  EXPECT_EQ(grid->place(), 4);
  // Each cell's box number, read from the top left.
  const auto box_of = [&](const engine::game_object* in_cell) {
    const engine::vec2 at = in_cell->get_component<engine::rect_transform>()->anchored_position();
    const engine::vec2 first = cells[3]->get_component<engine::rect_transform>()->anchored_position();
    return static_cast<int>(std::lround((at.x - first.x) / 100.0f - 3.0f * (at.y - first.y) / 100.0f));
  };
  EXPECT_EQ(box_of(cells[0]), 3);
  EXPECT_EQ(box_of(cells[1]), 2);
  EXPECT_EQ(box_of(cells[2]), 1);
}

}  // namespace
