// The sleep button: when it is offered, and how sleep mode starts and ends.
#include <gtest/gtest.h>

#include "battle/controls/controls_test_fixture.h"
#include "battle/controls/sleep_mode_button.h"
#include "frame/game_event_mgr.h"
#include "frame/sleep_mode.h"

namespace ns_scene_ingame {
namespace {

using sleep_test = controls_test;

// The rows cover neither condition, the tower alone and auto-repeat alone, so each reason has to
// be enough by itself.
TEST_F(sleep_test, the_button_is_offered_only_with_auto_repeat_or_in_the_tower) {
  struct row {
    int scene;
    game_enum::auto_type auto_type;
    bool shown;
  };
  for (const row& r : {row{ns_scene::scene_enum::GAME, game_enum::NEXT_NONE, false},
                       row{ns_scene::scene_enum::INFINITY_TOWER, game_enum::NEXT_NONE, true},
                       row{ns_scene::scene_enum::GAME, game_enum::NEXT_LV_LAST_LV_REPEAT, true}}) {
    set_scene(r.scene);
    const battle_controls controls = make_controls();
    ASSERT_NE(controls.sleep, nullptr);
    // Set after the controls exist, so the third row starts hidden and has to be shown through the
    // events, not by waking.
    battle_mgr::instance().set_auto_type(r.auto_type);
    game_event_mgr::instance().dispatch_game_state_set(game_enum::BATTLE);
    EXPECT_EQ(controls.sleep->owner()->active_self(), r.shown) << r.scene << " " << r.auto_type;
    // Undone for the next row, which builds its own HUD; the extra frame lets the destroyed one go
    // first.
    battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
    engine::destroy(hud_);
    step();
  }
}

TEST_F(sleep_test, a_press_covers_the_battle_and_stopping_auto_repeat_ends_it) {
  engine::game_object* layer_obj = engine::create_object("sleep layer");
  auto* layer = layer_obj->add_component<ns_sleep_mode::sleep_mode>(
      engine::create_object("hint", layer_obj)->add_component<engine::text>());
  battle_mgr& battle = battle_mgr::instance();
  // Set before the controls are made, so the button is already offered when it wakes.
  battle.set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  const battle_controls controls = make_controls();
  ASSERT_TRUE(controls.sleep->owner()->active_self());
  controls.sleep->onClick();
  // The press only sets the battle's flag; the layer gets a frame to follow it.
  step();
  EXPECT_TRUE(battle.is_sleep_mode());
  EXPECT_TRUE(layer->is_visible());

  // This single change has to end sleep mode, uncover the battle and withdraw the button, since
  // the scene is not the tower.
  battle.set_auto_type(game_enum::NEXT_NONE);  // the stop-auto-repeat button
  step();
  EXPECT_FALSE(battle.is_sleep_mode());
  EXPECT_FALSE(layer->is_visible());
  EXPECT_FALSE(controls.sleep->owner()->active_self());
}

}  // namespace
}  // namespace ns_scene_ingame
