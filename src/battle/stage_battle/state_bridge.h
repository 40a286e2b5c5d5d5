#pragma once
// IDLE (the stage battle never enters it) and BRIDGE, a timed pause before a
// given state, counting scaled or unscaled time.
#include "battle/stage_battle/stage_battle_enums.h"
#include "frame/state_machine.h"

namespace ns_scene_game {

// A state that acts on its entry only.
template <class S>
class state_on_enter : public state<S> {
 public:
  void execute(S*, float) override {}
  void exit(S*) override {}
  void dispose() override {}
};

template <class S>
class state_idle : public state_on_enter<S> {
 public:
  void enter(S*) override {}
};

template <class S>
class state_bridge : public state<S> {
 public:
  // Changes at once when there is no time to wait; a bridge without a next
  // state stays (a change to -1 is refused).
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  void dispose() override {}

  float time() const { return time_; }
  void set_time(float in_time) { time_ = in_time; }
  int next_state() const { return next_state_; }
  void set_next_state(int in_type) { next_state_ = in_type; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool in_value) { use_origin_time_ = in_value; }

 private:
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  int next_state_ = enums::NONE;
  bool use_origin_time_ = false;
};

}  // namespace ns_scene_game
