#pragma once
// client::dungeon_play: plays one dungeon level the way a player would,
// frame by frame, for `client --headless --play-dungeon D --lv L` and the
// end-to-end tests: from the lobby (its story mode button), a result popup
// or the map to the world map, a click on the dungeon's stage node, the
// level chooser's arrows to level L in the dungeon select popup, its start
// button (the party warning's auto fill when it asks), then the battle up to
// its result popup. The battle trace records the battle from its first
// state to the result popup; the logic random source is seeded at the start
// click.
#include <cstdint>

#include "scripted_play.h"

namespace client {

class dungeon_play : public scripted_play {
 public:
  // LOCKED: the dungeon or the level cannot be played; the play stops there.
  enum class step { TO_MAP, CLICK_NODE, CHOOSE_LV, BATTLE, RESULT_CLEAR, RESULT_FAIL, LOCKED };

  dungeon_play(engine::app& io_app, int32_t in_scene_index, int32_t in_lv, uint64_t in_seed);

  void look() override;
  bool is_done() const override { return step_ == step::RESULT_CLEAR || step_ == step::RESULT_FAIL; }
  bool is_stopped() const override { return is_done() || step_ == step::LOCKED; }
  step current_step() const { return step_; }
  static const char* step_name(step in_step);
  // The active start button of the dungeon's level chooser in the shown select popup; null otherwise.
  static engine::game_object* start_button_of(int32_t in_scene_index);

 private:
  bool is_in_battle() const override { return step_ == step::BATTLE; }
  // Arrows toward the level, then the start; true once the start took the click.
  bool choose_and_start();

  int32_t scene_index_ = -1;
  int32_t lv_ = -1;
  uint64_t seed_ = 0;
  step step_ = step::TO_MAP;
  // The start took the click: the scene change follows.
  bool started_ = false;
  int ready_frames_ = 0;
};

}  // namespace client
