#pragma once
// The states after the fight: CLEAR and FAIL report the result to the
// server and wait for its answer (CLEAR raises the relogin once after 60 s of
// wall time without one: the server answers in real time, and the headless
// loop runs frames far faster), REWARD_CARD opens the card flip, CLEAR_RESULT
// and FAIL_RESULT open the result popups.
#include "battle/stage_battle/state_bridge.h"
#include "frame/state_machine.h"
#include "ui/popup_enum.h"

namespace ns_scene_game {

template <class S>
class state_clear : public state<S> {
 public:
  static constexpr float MAX_TIME = 60.0f;

  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S*) override {}
  void dispose() override {}

  bool did_error() const { return did_error_; }
  // Wall-clock seconds waited for the answer so far.
  float time() const { return time_; }

 private:
  double entered_at_ = 0.0;
  float time_ = 0.0f;
  bool did_error_ = false;
};

template <class S>
class state_fail : public state_on_enter<S> {
 public:
  void enter(S* in_scene) override;
};

template <class S>
class state_reward_card : public state_on_enter<S> {
 public:
  // Goes on to CLEAR_RESULT at once when the card popup does not open.
  void enter(S* in_scene) override;
};

// A result popup opened by index with two parameters: the stage index
// (int32_t) and the rewards taken in the battle
// (std::vector<std::shared_ptr<ns_reward::reward_full_data>>).
template <class S, ns_popup::popup_enum::index POPUP>
class state_result : public state_on_enter<S> {
 public:
  void enter(S* in_scene) override;
};

template <class S>
class state_clear_result : public state_result<S, ns_popup::popup_enum::index::GAME_RESULT_CLEAR> {};

template <class S>
class state_fail_result : public state_result<S, ns_popup::popup_enum::index::GAME_RESULT_FAIL> {};

}  // namespace ns_scene_game
