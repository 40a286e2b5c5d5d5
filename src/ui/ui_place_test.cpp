#include "ui/ui_place.h"

#include <gtest/gtest.h>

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

}  // namespace
