/*
 * Drives the sleep layer through the battle and event singletons, stepping frames and seconds to
 * let events and timers run. The fixture builds a fresh layer with a child hint object for each
 * test and puts the battle context back afterwards. The tests check visibility, hint, tap count
 * and subscriptions.
 */
#include "frame/sleep_mode.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_test_fixture.h"
#include "frame/lang_mgr.h"

namespace {

using ns_sleep_mode::sleep_mode;

class sleep_mode_test : public game_info_test::settings_fixture {
 protected:
  sleep_mode_test() {
    lang_mgr::instance().init(true);
    // Sleep mode ends when automatic battle is off, so the fixture chooses a repeating type. It is
    // set before the layer exists, so the layer's handler does not run for it.
    battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
    // Taken before the layer subscribes, so the last test compares differences and does not depend
    // on how many other listeners there are.
    listeners_before_ = game_event_mgr::instance().event_sleep_mode_visible.count() +
                        battle_mgr::instance().event_auto_type_refresh.count();
    layer_obj_ = engine::create_object("sleep layer");
    // The hint has its own object under the layer, so it can be hidden while the layer shows.
    engine::text* hint = engine::create_object("hint", layer_obj_)->add_component<engine::text>();
    layer_ = layer_obj_->add_component<sleep_mode>(hint);
  }
  ~sleep_mode_test() override {
    // The battle context is a singleton that outlives the test; a flag left on would reach the
    // next one.
    battle_mgr::instance().set_is_sleep_mode(false);
    battle_mgr::instance().reset();
  }

  bool hint_shown() const { return layer_->txt()->owner()->active_self(); }
  void start_sleep() {
    battle_mgr::instance().set_is_sleep_mode(true);
    app_.step(game_info_test::FRAME);
  }

  int listeners() const {
    return game_event_mgr::instance().event_sleep_mode_visible.count() +
           battle_mgr::instance().event_auto_type_refresh.count();
  }

  int listeners_before_ = 0;
  engine::game_object* layer_obj_ = nullptr;
  sleep_mode* layer_ = nullptr;
};

TEST_F(sleep_mode_test, the_layer_starts_hidden_with_its_hint_written) {
  EXPECT_FALSE(layer_->is_visible());
  // The expected text has no "{0}" left, so this also covers the replacement in set_text.
  EXPECT_EQ(layer_->txt()->get_text(), "Sleep mode is on. Click twice to return to the battle.");
  start_sleep();
  EXPECT_TRUE(layer_->is_visible());
  EXPECT_FALSE(hint_shown());
}

TEST_F(sleep_mode_test, one_tap_shows_the_hint_for_two_real_seconds) {
  start_sleep();
  layer_->onClick();
  EXPECT_TRUE(hint_shown());
  // The two waits bracket HINT_SECONDS: 1.9 s is still inside the 2 s window, 2.1 s in total is
  // past it.
  run_seconds(1.9f);
  EXPECT_TRUE(hint_shown());
  run_seconds(0.2f);
  EXPECT_FALSE(hint_shown());
  EXPECT_EQ(layer_->click_count(), 0);
  layer_->onClick();  // a first tap again
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());
  EXPECT_TRUE(hint_shown());
}

TEST_F(sleep_mode_test, two_taps_end_sleep_mode_at_any_game_speed) {
  // At scale 3 a timer on scaled time would count 4.5 s during the 1.5 s wait, reset the tap count
  // and turn the second tap into a first one. Scale 0 checks that taps work while game time stands
  // still.
  for (float scale : {0.0f, 3.0f}) {
    engine::set_time_scale(scale);
    start_sleep();
    layer_->onClick();
    run_seconds(1.5f);
    layer_->onClick();
    EXPECT_FALSE(battle_mgr::instance().is_sleep_mode()) << scale;
    EXPECT_FALSE(layer_->is_visible()) << scale;
  }
  // The scale belongs to the engine, not to the fixture, so it is put back here.
  engine::set_time_scale(1.0f);
}

TEST_F(sleep_mode_test, the_layer_follows_the_event_and_a_repeat_show_keeps_the_count) {
  start_sleep();
  layer_->onClick();
  // show returns early on a visible layer; without that the count would fall back to 0.
  game_event_mgr::instance().dispatch_sleep_mode_visible(true);
  EXPECT_EQ(layer_->click_count(), 1);
  // A popup hides the layer while the flag stays on.
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  EXPECT_FALSE(layer_->is_visible());
  EXPECT_TRUE(battle_mgr::instance().is_sleep_mode());
}

TEST_F(sleep_mode_test, a_second_tap_hides_the_layer_even_when_the_flag_is_already_off) {
  game_event_mgr::instance().dispatch_sleep_mode_visible(true);  // shown, flag off
  layer_->onClick();
  // With the flag off, this tap takes the branch of onClick that calls hide directly.
  layer_->onClick();
  EXPECT_FALSE(layer_->is_visible());
}

TEST_F(sleep_mode_test, switching_automatic_battle_off_ends_sleep_mode) {
  start_sleep();
  // The whole chain runs here: the auto-type event clears the flag, and the hub's event hides the
  // layer.
  battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
  EXPECT_FALSE(battle_mgr::instance().is_sleep_mode());
  EXPECT_FALSE(layer_->is_visible());
}

TEST_F(sleep_mode_test, a_destroyed_layer_no_longer_listens) {
  // The layer holds one subscription on the hub and one on the battle context.
  EXPECT_EQ(listeners(), listeners_before_ + 2);
  engine::destroy(layer_obj_);
  app_.step(game_info_test::FRAME);
  EXPECT_EQ(listeners(), listeners_before_);
}

}  // namespace
