/*
 * Drives row_scroll through engine frames and checks the offset and the rows' anchored positions.
 * The fixture builds canvas, list and rows, adds row_scroll and steps once; wheel_at feeds pointer
 * and wheel and steps again, so the expectations read positions that place has already written.
 * The test carries its offset from one check to the next, so the order of its steps matters.
 */
#include "tools/op_tool/row_scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "tools/op_tool/op_tool_widgets.h"

namespace ns_op_tool::widgets {
namespace {

// A 1000 x 500 screen with a 400 x 200 list in its middle holding ten rows
// (400 pixels of rows, twice the list).
class row_scroll_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_screen_size({1000.0f, 500.0f});
    engine::game_object* root = engine::create_object("root");
    root->add_component<engine::canvas>();
    list_ = engine::create_object("list", root);
    list_->add_component<engine::rect_transform>()->set_size_delta({400.0f, 200.0f});
    for (int i = 0; i < 10; ++i) {
      engine::game_object* row = engine::create_object("row" + std::to_string(i), list_);
      row->add_component<engine::rect_transform>()->set_size_delta({400.0f, ROW_HEIGHT});
      rows_.push_back(row);
    }
    scroll_ = list_->add_component<row_scroll>();
    // Lays the rows out once, so that y_of has a starting position to read.
    app_.step(0.016f);
  }
  void wheel_at(engine::vec2 in_pos, float in_amount) {
    engine::input::feed_pointer(in_pos);
    engine::input::feed_wheel(in_amount);
    app_.step(0.016f);
  }
  float y_of(int in_row) const { return rows_[in_row]->get_component<engine::rect_transform>()->anchored_position().y; }

  engine::app app_;
  engine::game_object* list_ = nullptr;
  std::vector<engine::game_object*> rows_;
  row_scroll* scroll_ = nullptr;
};

TEST_F(row_scroll_test, the_wheel_over_the_list_brings_later_rows_up_within_its_length) {
  const float first = y_of(0);
  EXPECT_FLOAT_EQ(first - y_of(1), ROW_STEP);
  wheel_at({500.0f, 250.0f}, -2.0f);  // two notches toward the player
  EXPECT_FLOAT_EQ(scroll_->offset(), 2 * ROW_STEP);
  EXPECT_FLOAT_EQ(y_of(0), first + 2 * ROW_STEP);
  // Far more than the length: ten rows of 40 pixels less the view of 200 leave an offset of 200.
  wheel_at({500.0f, 250.0f}, -100.0f);
  EXPECT_FLOAT_EQ(scroll_->offset(), 10 * ROW_STEP - 200.0f) << "the last row stops at the list's bottom";
  // The list spans x 300 to 700, so a pointer at 100 misses it.
  wheel_at({100.0f, 250.0f}, 3.0f);  // beside the list
  EXPECT_FLOAT_EQ(scroll_->offset(), 10 * ROW_STEP - 200.0f);
  // A shorter list after a refresh fits whole: back at its top.
  for (int i = 4; i < 10; ++i) rows_[i]->set_active(false);
  // Four rows need 160 of the 200 pixels, so place brings the offset to 0 with no wheel turn.
  app_.step(0.016f);
  EXPECT_FLOAT_EQ(scroll_->offset(), 0.0f);
  EXPECT_FLOAT_EQ(y_of(0), first);
}

}  // namespace
}  // namespace ns_op_tool::widgets
