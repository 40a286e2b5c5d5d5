/*
 * Checks the base label's rules by calling onRefresh() directly, with no subscription or app step
 * involved: when it shows, how the time reads and which colour it takes.
 */
#include "guild/rules/season_end_time_abstract.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"

namespace {

// The base constructor is protected, so an empty subclass is needed to create one.
class label final : public ns_guild::season_end_time_abstract {};

class season_end_time_test : public ::testing::Test {
 protected:
  label* make(int32_t in_visible_time) {
    engine::game_object* obj = engine::create_object("season_end_time");
    txt_ = obj->add_component<engine::text>();
    label* made = obj->add_component<label>();
    made->set_parts(txt_, in_visible_time);
    return made;
  }

  engine::app app_;
  engine::text* txt_ = nullptr;
};

TEST_F(season_end_time_test, shows_the_time_left_red_under_an_hour_and_hides_when_over_or_too_far) {
  struct row {
    int32_t visible_time, remain;
    bool shown;
    const char* text;
    engine::color colour;
  };
  const engine::color red = label::COLOR_WARN, white = label::COLOR_NORMAL;
  // The rows sit on the edges: 3599 is red and 3600 white, 601 is hidden under a limit of 600.
  // Hidden rows expect empty text and white because hiding returns before the text is touched.
  // 90000 s is 1 day and 1 hour.
  const row rows[] = {
      {-1, 3599, true, "59:59", red},   {-1, 3600, true, "01:00:00", white}, {-1, 0, false, "", white},
      {-1, -1, false, "", white},       {600, 601, false, "", white},       {600, 600, true, "10:00", red},
      {0, 90000, true, "1D 01:00:00", white},
  };
  for (const row& r : rows) {
    // A fresh label for each row, so no text or colour carries over from the row before.
    label* each = make(r.visible_time);
    each->onRefresh(r.remain);
    EXPECT_EQ(each->owner()->active_self(), r.shown) << r.visible_time << " / " << r.remain;
    EXPECT_EQ(txt_->get_text(), r.text) << r.remain;
    EXPECT_EQ(txt_->get_color(), r.colour) << r.remain;
  }
}

TEST_F(season_end_time_test, a_label_shown_once_hides_again_when_the_countdown_stops) {
  label* each = make(-1);
  each->onRefresh(120);
  ASSERT_TRUE(each->owner()->active_self());
  each->onRefresh(-1);  // the countdown's stop
  EXPECT_FALSE(each->owner()->active_self());
  // Hiding is not final: a later positive tick brings the label back.
  each->onRefresh(60);
  EXPECT_TRUE(each->owner()->active_self());
  EXPECT_EQ(txt_->get_text(), "01:00");
}

}  // namespace
