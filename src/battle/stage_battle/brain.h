#pragma once
// The stage battle's brain: its game data and the thirteen states on the
// generic state machine over the scene, one object per state index made
// once and reused by every restart.
#include <functional>
#include <memory>

#include "battle/frame/brain_abstract.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "frame/state_machine.h"

namespace ns_scene_game {

class scene_game;
class game_data;

class brain : public ns_scene_ingame::brain_abstract {
 public:
  using state_type = state<scene_game>;

  brain() = default;
  // Disposes every state.
  ~brain() override;

  // The game data, the state helper over the scene and one state a type;
  // without a stage battle scene only the game data.
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
  void update_state(float in_time_elapsed) override;
  // True exactly while the current state is BATTLE.
  bool is_battle_mode() const override { return current_state_type() == enums::BATTLE; }

  // 1 when changed; 0 when refused (see state_helper::change_state).
  int change_state(int in_type, int in_check_type);
  state_type* get_state(int in_type) const;
  state_type* current_state() const;
  int current_state_type() const;
  int prev_state_type() const;
  ns_scene_game::game_data* game_data_concrete() const;
  // An observer told every state type about to be entered by any brain, one
  // made before it was set too (the battle trace); empty: none.
  static void set_enter_listener(std::function<void(int)> in_listener);

 private:
  static std::unique_ptr<state_type> make_state(int in_type);

  std::unique_ptr<state_helper<scene_game>> state_helper_;
};

}  // namespace ns_scene_game
