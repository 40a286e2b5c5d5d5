/*
 * Checks the counter's text, the clamping of its numbers and its plus button, with the engine's
 * own text and button components. A table covers the display; the other tests cover the click
 * event and a counter destroyed before its button.
 */
#include "ui/count_limit.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"

namespace {

class count_limit_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::game_object* obj = engine::create_object("counter");
    txt_ = obj->add_component<engine::text>();
    // The button has an object of its own because the counter hides that whole object at the
    // maximum; on the shared one the text would vanish too.
    btn_ = engine::create_object("btn_plus", obj)->add_component<engine::button>();
    counter_ = obj->add_component<count_limit>();
    counter_->set_txt(txt_);
    counter_->set_btn_plus(btn_);
    clicks_ = counter_->event_click.connect([this] { ++click_count_; });
  }

  engine::app app_;
  engine::text* txt_ = nullptr;
  engine::button* btn_ = nullptr;
  count_limit* counter_ = nullptr;
  subscription clicks_;
  int click_count_ = 0;
};

TEST_F(count_limit_test, text_colour_capacity_clamp_and_plus_button) {
  struct row {
    int count, capacity, max;
    const char* text;
    int shown_capacity;
    bool plus;
  };
  // In the last row the three negatives become 0, and 0 owned of 0 counts as full: red text and no
  // plus button.
  const row rows[] = {
      {120, 100, 300, "<color=#FF0000>120</color>/100", 100, true},
      {99, 100, 300, "99/100", 100, true},
      {1500, 2000, 3000, "1,500/2,000", 2000, true},
      {300, 300, 300, "<color=#FF0000>300</color>/300", 300, false},
      {10, 400, 300, "10/300", 300, false},
      {-5, -1, -9, "<color=#FF0000>0</color>/0", 0, false},
  };
  for (const row& r : rows) {
    EXPECT_TRUE(counter_->set_info(r.count, r.capacity, r.max));
    EXPECT_EQ(txt_->get_text(), r.text) << r.count << "/" << r.capacity << " max " << r.max;
    EXPECT_EQ(counter_->inventory_count(), r.shown_capacity);
    EXPECT_EQ(btn_->owner()->active_self(), r.plus);
    EXPECT_EQ(counter_->is_inventory_max(), !r.plus);
  }
}

TEST_F(count_limit_test, the_plus_button_raises_the_click_only_below_the_maximum) {
  counter_->set_info(120, 100, 300);
  btn_->click();
  EXPECT_EQ(click_count_, 1);
  counter_->set_info(120, 300, 300);
  // Called directly, as the button is hidden at this point; onClick must refuse by itself.
  counter_->onClick();
  EXPECT_EQ(click_count_, 1);
}

TEST_F(count_limit_test, a_destroyed_counter_drops_its_listeners_and_its_button_stays_harmless) {
  counter_->set_info(1, 2, 3);
  // Destroys just the component, so the button lives on with its listener.
  engine::destroy(counter_);
  app_.step(0.016f);
  // The listener is still called, but its reference finds the counter gone and it does nothing.
  EXPECT_EQ(btn_->click(), 1);
  EXPECT_EQ(click_count_, 0);
}

}  // namespace
