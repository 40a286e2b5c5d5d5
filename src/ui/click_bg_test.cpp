/*
 * Drives the background through the hub as panels would, and checks the count and the object's own
 * active flag after the dispatches. The fixture builds an owner and a background below it; the
 * tests cover counting, the owner check, the click event and unsubscribing on destruction.
 */
#include "ui/click_bg.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"

namespace {

// The owner whose activity gates the requests (the battle HUD in the game).
class owner_part : public engine::component {};

class click_bg_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    hud_obj_ = engine::create_object("hud");
    hud_ = hud_obj_->add_component<owner_part>();
    bg_obj_ = engine::create_object("click_bg", hud_obj_);
    // The owner goes in through the constructor, so it is already set when the component wakes.
    bg_ = bg_obj_->add_component<click_bg>(hud_);
  }

  static void request(bool in_is_visible) { game_event_mgr::instance().dispatch_click_bg_visible(in_is_visible); }
  bool shown() const { return bg_obj_->active_self(); }

  engine::app app_;
  engine::game_object* hud_obj_ = nullptr;
  owner_part* hud_ = nullptr;
  engine::game_object* bg_obj_ = nullptr;
  click_bg* bg_ = nullptr;
};

TEST_F(click_bg_fixture, stays_while_any_panel_asks_and_hides_with_the_last) {
  EXPECT_TRUE(bg_->did_init());
  EXPECT_FALSE(shown());  // hidden from creation

  struct step {
    bool request;
    int count;
    bool shown;
  };
  const step steps[] = {
      {true, 1, true},    // first panel opens
      {true, 2, true},    // second panel opens
      {false, 1, true},   // one closes: the background stays
      {false, 0, false},  // both closed
      {false, 0, false},  // an extra close at 0 stays at 0
      {true, 1, true},    // so one new panel shows it again
  };
  for (const step& s : steps) {
    request(s.request);
    EXPECT_EQ(bg_->show_count(), s.count);
    EXPECT_EQ(shown(), s.shown) << s.count;
  }

  // The last step left the count at 1 and the background shown, so this reset has a request to
  // drop.
  game_event_mgr::instance().dispatch_click_bg_reset();
  EXPECT_EQ(bg_->show_count(), 0);
  EXPECT_FALSE(shown());
}

TEST_F(click_bg_fixture, ignores_requests_and_resets_while_its_owner_is_inactive_or_absent) {
  request(true);
  // Disabling the component alone is enough to shut the gate, though its object stays active. The
  // request and the reset that follow are both ignored, which leaves the 1 from the first request.
  hud_->set_enabled(false);
  request(true);
  game_event_mgr::instance().dispatch_click_bg_reset();
  EXPECT_EQ(bg_->show_count(), 1);

  hud_->set_enabled(true);
  bg_obj_->set_parent(nullptr);  // the background outlives a hidden owner object
  hud_obj_->set_active(false);
  request(false);
  EXPECT_EQ(bg_->show_count(), 1);
  EXPECT_TRUE(shown());

  hud_obj_->set_active(true);
  request(false);
  EXPECT_EQ(bg_->show_count(), 0);

  // No owner is passed, so the orphan ignores the request. The same dispatch takes bg_ from 0 to
  // 1, which proves that the event was sent.
  auto* orphan = engine::create_object("orphan")->add_component<click_bg>();
  request(true);
  EXPECT_EQ(orphan->show_count(), 0);
  EXPECT_EQ(bg_->show_count(), 1);
}

TEST_F(click_bg_fixture, a_click_asks_the_panels_to_close_and_a_destroyed_background_stops_listening) {
  int clicks = 0;
  subscription on_click = game_event_mgr::instance().event_click_bg_click.connect([&] { ++clicks; });
  bg_->onClick();
  EXPECT_EQ(clicks, 1);

  game_event_mgr& hub = game_event_mgr::instance();
  // The hub is shared, so the test compares with the counts before destruction instead of
  // expecting zero listeners.
  const int visible_listeners = hub.event_click_bg_visible.count();
  const int reset_listeners = hub.event_click_bg_reset.count();
  engine::destroy(bg_obj_);
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(hub.event_click_bg_visible.count(), visible_listeners - 1);
  EXPECT_EQ(hub.event_click_bg_reset.count(), reset_listeners - 1);
}

}  // namespace
