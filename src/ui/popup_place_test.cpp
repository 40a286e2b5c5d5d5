#include "ui/popup_place.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_rows.h"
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

// The rows a popup lays are laid again from what shows: a hidden line's
// room goes to the lines under it, and the shown buttons close up, centred.
TEST(popup_place, hidden_parts_leave_no_hole_in_the_rows) {
  engine::app app;
  engine::game_object* root = engine::create_object("popup");
  ns_ui::stretch_over_parent(*root);
  const auto part = [root](const char* in_name, bool in_button) {
    engine::game_object* obj = engine::create_object(in_name, root);
    obj->add_component<engine::rect_transform>();
    if (in_button) obj->add_component<engine::button>();
    else obj->add_component<engine::text>();
    return obj;
  };
  engine::game_object* title = part("txt_title", false);
  engine::game_object* help = part("txt_help", false);
  engine::game_object* desc = part("txt_desc", false);
  engine::game_object* ok = part("btn_ok", true);
  engine::game_object* other = part("btn_other", true);
  engine::game_object* close = part("btn_close", true);
  ns_popup::place_popup_parts(*root);
  const auto y = [](const engine::game_object* in_obj) { return in_obj->local_position().y; };
  const auto x = [](const engine::game_object* in_obj) { return in_obj->local_position().x; };
  // A line's top edge: the body under the others is as tall as the room above the buttons.
  const auto top = [](const engine::game_object* in_obj) {
    return in_obj->local_position().y + in_obj->get_component<engine::rect_transform>()->rect().y_max();
  };
  const float title_y = y(title);
  const float help_top = top(help);
  const float close_x = x(close);

  help->set_active(false);
  other->set_active(false);
  root->get_component<ns_popup::popup_rows>()->place_shown();

  EXPECT_FLOAT_EQ(top(desc), help_top) << "the line under the hidden one moves up into its room";
  EXPECT_FLOAT_EQ(y(title), title_y) << "the line over it stays";
  EXPECT_FLOAT_EQ(x(ok), -x(close)) << "the two shown buttons stand centred";
  EXPECT_LT(x(close), close_x) << "the last button moves in";
  EXPECT_FLOAT_EQ(y(ok), y(close));
}

}  // namespace
