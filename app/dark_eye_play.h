#pragma once
// client::dark_eye_play: plays one dark eye stage the way a player would,
// frame by frame, for `client --headless --play-dark-eye S`, the end-to-end
// tests and the benchmark: from the lobby (its story mode button), a result
// popup or the map to the world map, a click on the stage's node, the start
// of the stage's row in the dark eye select popup once the period's state is
// in (the party warning's auto fill when it asks), then the battle up to the
// result popup. The battle trace records the battle from its first state to
// the result popup; the logic random source is seeded at the start click.
#include <cstdint>

#include "scripted_play.h"

namespace ns_dark_eye::select {
class dark_eye_select;
}
namespace ns_scene_dark_eye {
class scene_dark_eye;
}

namespace client {

class dark_eye_play : public scripted_play {
 public:
  // LOCKED: the stage is unknown or not open yet, or the period refused the start; the play stops there.
  enum class step { TO_MAP, CLICK_NODE, CLICK_START, BATTLE, RESULT_CLEAR, RESULT_FAIL, LOCKED };

  dark_eye_play(engine::app& io_app, int32_t in_scene_index, uint64_t in_seed);

  void look() override;
  bool is_done() const override { return step_ == step::RESULT_CLEAR || step_ == step::RESULT_FAIL; }
  bool is_stopped() const override { return is_done() || step_ == step::LOCKED; }
  step current_step() const { return step_; }
  static const char* step_name(step in_step);

  // The shown select popup once its period state is in and it takes clicks; null otherwise.
  static ns_dark_eye::select::dark_eye_select* select_ready();
  // The active start button of the stage's row in the ready select popup; null otherwise.
  static engine::game_object* start_button_of(int32_t in_scene_index);
  // Clicks the start of the stage's row in the ready select popup; false when it did not take the click.
  static bool click_start_of(int32_t in_scene_index);
  // The running dark eye battle; null outside it.
  static ns_scene_dark_eye::scene_dark_eye* battle_scene();
  // The running dark eye battle's state; NONE outside it.
  static int battle_state();

 private:
  bool is_in_battle() const override { return step_ == step::BATTLE; }
  void click_start();

  int32_t scene_index_ = -1;
  uint64_t seed_ = 0;
  step step_ = step::TO_MAP;
  int ready_frames_ = 0;
  // The start took the click: the party warning or the scene change follows.
  bool started_ = false;
};

}  // namespace client
