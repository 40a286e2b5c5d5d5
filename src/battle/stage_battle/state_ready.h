#pragma once
// READY: a short pause of unscaled time before the fight; its entry makes my
// side's battle cards, announces the battle state and reports the level start.
#include "frame/state_machine.h"

namespace ns_scene_game {

template <class S>
class state_ready : public state<S> {
 public:
  static constexpr float TOTAL_TIME = 0.7f;

  // Stops at once when the last played stage has no progress record.
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S*) override {}
  void dispose() override {}

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_game
