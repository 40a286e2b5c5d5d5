#pragma once
// client::stage_play: plays one stage the way a player would, frame by
// frame, for `client --headless --play-stage S` and the end-to-end test:
// from the lobby (its story mode button), a battle's result popup or the map
// to the world map, a click on the stage's node,
// the stage select's start button, then the battle; after a win it turns
// the first card of the flip and waits for the result popup. The battle
// trace records the battle from its first state to the result popup; the
// logic random source is seeded at the start click, so the frames spent
// waiting for the server before it change nothing.
#include <cstdint>

#include "scripted_play.h"

namespace client {

class stage_play : public scripted_play {
 public:
  // LOCKED: the stage cannot be played yet; the play stops there.
  enum class step { TO_MAP, CLICK_NODE, CLICK_START, BATTLE, CARD, RESULT_CLEAR, RESULT_FAIL, LOCKED };

  stage_play(engine::app& io_app, int32_t in_stage_index, uint64_t in_seed, bool in_keep_lines = false);

  void look() override;
  bool is_done() const override { return step_ == step::RESULT_CLEAR || step_ == step::RESULT_FAIL; }
  bool is_stopped() const override { return is_done() || step_ == step::LOCKED; }
  step current_step() const { return step_; }
  static const char* step_name(step in_step);

 private:
  bool is_in_battle() const override { return step_ == step::BATTLE; }
  void start_battle();

  int32_t stage_index_ = -1;
  uint64_t seed_ = 0;
  step step_ = step::TO_MAP;
};

}  // namespace client
