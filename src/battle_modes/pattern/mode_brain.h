#pragma once
// The brain of a battle mode: the mode's game data and one state object per
// type of the mode's numbering, IDLE through the last result state, made once
// and reused by every restart. Every state entered is told to the stage
// battle's entry observer, so the battle trace follows every mode.
#include <memory>

#include "battle/frame/brain_abstract.h"
#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/state_make.h"
#include "battle_modes/pattern/mode_states.h"
#include "frame/scene_brain.h"

namespace ns_battle_mode {

template <class S, class GameData>
class mode_brain : public ns_scene_ingame::brain_abstract, public scene_brain<S, S::state_numbers::END> {
  using scene_states = scene_brain<S, S::state_numbers::END>;

 public:
  using state_type = typename scene_states::state_type;
  using numbers = typename S::state_numbers;

  ~mode_brain() override {
    if (this->helper()) this->helper()->dispose();
  }

  // The game data, then the states; without this mode's scene the game data only.
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override {
    game_data_ = std::make_unique<GameData>();
    scene_states::init(dynamic_cast<S*>(in_scene));
    if (this->helper()) this->helper()->set_enter_listener(&ns_scene_game::brain::notify_enter);
  }
  void update_state(float in_time_elapsed) override { scene_states::update_state(in_time_elapsed); }
  bool is_battle_mode() const override { return this->current_state_type() == numbers::BATTLE; }
  GameData* game_data_concrete() const { return dynamic_cast<GameData*>(game_data_.get()); }

  using scene_states::change_state;
  using scene_states::current_state;
  using scene_states::current_state_type;
  using scene_states::get_state;
  using scene_states::prev_state_type;

 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    switch (in_type) {
      case numbers::IDLE: return std::make_unique<ns_scene_game::state_idle<S>>();
      case numbers::BRIDGE: return std::make_unique<ns_scene_game::state_bridge<S>>();
      case numbers::MAKE_MY_TEAM: return std::make_unique<ns_scene_game::state_make_my_team<S>>();
      case numbers::MAKE_ENEMY_TEAM: return std::make_unique<ns_scene_game::state_make_enemy_team<S>>();
      case numbers::MAKE_ETC: return std::make_unique<ns_scene_game::state_make_etc<S>>();
      case numbers::READY: return std::make_unique<state_ready<S>>();
      case numbers::BATTLE: return std::make_unique<state_battle<S>>();
      case numbers::CLEAR: return std::make_unique<state_clear<S>>();
      case numbers::FAIL: return std::make_unique<state_fail<S>>();
      case numbers::CAMERA_TRIP: return std::make_unique<state_camera_trip<S>>();
      case numbers::CLEAR_RESULT: return std::make_unique<state_clear_result<S>>();
      case numbers::FAIL_RESULT: return std::make_unique<state_fail_result<S>>();
      default: return nullptr;
    }
  }
};

}  // namespace ns_battle_mode
