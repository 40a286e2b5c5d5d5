#pragma once
// BATTLE: the fight on the scaled frame time. The battle clock's end is a
// loss; every 10 s the end rules are checked again; otherwise both sides play
// their frame.
#include <cstdint>
#include <memory>

#include "battle/frame/util_battle_time.h"
#include "battle/frame/util_game_end_checker.h"
#include "frame/state_machine.h"

namespace ns_scene_game {

template <class S>
class state_battle : public state<S> {
 public:
  state_battle() { init(); }
  void init();
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  void dispose() override { util_battle_time_.reset(); }

  // Elapsed whole seconds of the battle clock; -1 without a clock.
  int32_t clear_time() const { return util_battle_time_ ? util_battle_time_->clear_time() : -1; }
  const ns_scene_ingame::util_battle_time* battle_time() const { return util_battle_time_.get(); }

 private:
  std::unique_ptr<ns_scene_ingame::util_battle_time> util_battle_time_;
  std::unique_ptr<ns_scene_ingame::util_game_end_checker> util_game_end_checker_;
};

}  // namespace ns_scene_game
