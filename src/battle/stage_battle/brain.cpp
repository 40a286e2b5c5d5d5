/*
 * Ties the shared scene brain to the stage battle. `init` makes the game data, hands the scene to
 * the state machinery and routes its entry notices to one listener shared by all brains;
 * `make_state` supplies the object for a state index. The destructor disposes the states through
 * the same helper.
 */
#include "battle/stage_battle/brain.h"

#include "battle/stage_battle/game_data.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/state_battle.h"
#include "battle/stage_battle/state_bridge.h"
#include "battle/stage_battle/state_camera_trip.h"
#include "battle/stage_battle/state_end.h"
#include "battle/stage_battle/state_make.h"
#include "battle/stage_battle/state_ready.h"

namespace ns_scene_game {

namespace {
std::function<void(int)>& enter_listener() {
  // Built on first use and shared by the whole process, so setting a new listener replaces the old
  // one for every brain.
  static std::function<void(int)> listener;
  return listener;
}
}  // namespace

void brain::set_enter_listener(std::function<void(int)> in_listener) { enter_listener() = std::move(in_listener); }

void brain::notify_enter(int in_type) {
  // Calls a copy, so a listener that replaces or clears itself during the call stays alive until
  // it returns.
  if (const std::function<void(int)> listener = enter_listener()) listener(in_type);
}

brain::~brain() {
  // Runs before the base classes' members are destroyed, so the game data still exists while the
  // states are disposed.
  if (helper()) helper()->dispose();
}

void brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) {
  game_data_ = std::make_unique<ns_scene_game::game_data>();
  // The cast gives null for another kind of scene, hence the helper check that follows.
  scene_states::init(dynamic_cast<scene_game*>(in_scene));
  if (!helper()) return;
  // Looked up at each entry, not copied: a brain outlives the observer that
  // was set when it was made (a game reset replays the battle in this scene).
  helper()->set_enter_listener(&brain::notify_enter);
}

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<state_idle<scene_game>>();
    case enums::BRIDGE: return std::make_unique<state_bridge<scene_game>>();
    case enums::MAKE_MY_TEAM: return std::make_unique<state_make_my_team<scene_game>>();
    case enums::MAKE_ENEMY_TEAM: return std::make_unique<state_make_enemy_team<scene_game>>();
    case enums::MAKE_ETC: return std::make_unique<state_make_etc<scene_game>>();
    case enums::READY: return std::make_unique<state_ready<scene_game>>();
    case enums::BATTLE: return std::make_unique<state_battle<scene_game>>();
    case enums::CLEAR: return std::make_unique<state_clear<scene_game>>();
    case enums::FAIL: return std::make_unique<state_fail<scene_game>>();
    case enums::CAMERA_TRIP: return std::make_unique<state_camera_trip<scene_game>>();
    case enums::REWARD_CARD: return std::make_unique<state_reward_card<scene_game>>();
    case enums::CLEAR_RESULT: return std::make_unique<state_clear_result<scene_game>>();
    case enums::FAIL_RESULT: return std::make_unique<state_fail_result<scene_game>>();
    // A state type added to the enum needs its own case, or its state comes out null.
    default: return nullptr;
  }
}

ns_scene_game::game_data* brain::game_data_concrete() const {
  // Null until `init` has run, so callers that may come earlier must check.
  return dynamic_cast<ns_scene_game::game_data*>(game_data_.get());
}

}  // namespace ns_scene_game
