#pragma once
// The stage battle's brain: its game data and the thirteen states on the
// shared scene brain over the scene, one object per state index made once
// and reused by every restart.
#include <functional>
#include <memory>

#include "battle/frame/brain_abstract.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "frame/scene_brain.h"

namespace ns_scene_game {

class scene_game;
class game_data;

class brain : public ns_scene_ingame::brain_abstract, public scene_brain<scene_game, enums::END> {
  using scene_states = scene_brain<scene_game, enums::END>;

 public:
  using state_type = scene_states::state_type;

  brain() = default;
  // Disposes every state.
  ~brain() override;

  // The game data, then the states over the scene; without a stage battle
  // scene only the game data.
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
  void update_state(float in_time_elapsed) override { scene_states::update_state(in_time_elapsed); }
  // True exactly while the current state is BATTLE.
  bool is_battle_mode() const override { return current_state_type() == enums::BATTLE; }

  using scene_states::change_state;
  using scene_states::current_state;
  using scene_states::current_state_type;
  using scene_states::get_state;
  using scene_states::prev_state_type;
  ns_scene_game::game_data* game_data_concrete() const;
  // An observer told every state type about to be entered by any brain, one
  // made before it was set too (the battle trace); empty: none.
  static void set_enter_listener(std::function<void(int)> in_listener);
  // Tells that observer a state type about to be entered (the battle modes' brains call it too).
  static void notify_enter(int in_type);

 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

}  // namespace ns_scene_game
