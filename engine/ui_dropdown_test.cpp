/*
 * Checks when a dropdown notifies, what its caption shows and when a pick is accepted. The fixture
 * puts the caption and the dropdown on one object with options a, b and c, and records each
 * notified value in changes_, so a test can compare the exact sequence of notifications.
 */
#include "engine/ui_dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"

namespace engine {
namespace {

class dropdown_test : public ::testing::Test {
 protected:
  void SetUp() override {
    game_object* obj = create_object("dropdown");
    caption_ = obj->add_component<text>();
    dd_ = obj->add_component<dropdown>();
    dd_->add_options({"a", "b", "c"});
    dd_->set_caption_text(caption_);
    dd_->add_on_value_changed([this](int v) { changes_.push_back(v); });
  }

  app app_;
  text* caption_ = nullptr;
  dropdown* dd_ = nullptr;
  std::vector<int> changes_;
};

TEST_F(dropdown_test, setting_the_index_it_already_has_raises_nothing) {
  dd_->set_value(0);
  EXPECT_TRUE(changes_.empty());
  dd_->set_value(2);
  dd_->set_value(2);
  EXPECT_EQ(changes_, std::vector<int>{2});
  EXPECT_EQ(caption_->get_text(), "c");
}

TEST_F(dropdown_test, options_filled_again_show_the_selected_one_though_the_index_stays) {
  dd_->clear_options();
  dd_->add_options({"x", "y"});
  // add_options leaves the caption alone, so it still holds the empty text from clear_options
  // until set_value(0) refreshes it.
  EXPECT_EQ(caption_->get_text(), "");
  dd_->set_value(0);
  EXPECT_EQ(caption_->get_text(), "x");
  EXPECT_TRUE(changes_.empty());
}

// The last index is 2: 9 becomes 2 and notifies, 7 becomes 2 again and stays quiet, -4 becomes 0
// and notifies.
TEST_F(dropdown_test, values_are_clamped_and_a_clamp_to_the_same_index_is_no_change) {
  dd_->set_value(9);
  dd_->set_value(7);
  dd_->set_value(-4);
  EXPECT_EQ(changes_, (std::vector<int>{2, 0}));
  EXPECT_EQ(dd_->value(), 0);
}

TEST_F(dropdown_test, quiet_changes_and_clearing_do_not_notify) {
  dd_->set_value_without_notify(1);
  EXPECT_EQ(caption_->get_text(), "b");
  dd_->clear_options();
  EXPECT_EQ(dd_->value(), 0);
  EXPECT_EQ(caption_->get_text(), "");
  EXPECT_TRUE(changes_.empty());
}

TEST_F(dropdown_test, a_pick_needs_the_open_list_and_closes_it) {
  EXPECT_EQ(dd_->select_option(1), 0) << "closed";
  dd_->show();
  EXPECT_EQ(dd_->select_option(3), 0) << "outside the options";
  // A refused index leaves the list open for another pick.
  EXPECT_TRUE(dd_->is_expanded());
  EXPECT_EQ(dd_->select_option(1), 1);
  EXPECT_FALSE(dd_->is_expanded());
  dd_->show();
  EXPECT_EQ(dd_->select_option(1), 1) << "picking the current option closes the list";
  // The second pick succeeded but kept index 1, so a single notification is recorded.
  EXPECT_EQ(changes_, std::vector<int>{1});
}

}  // namespace
}  // namespace engine
