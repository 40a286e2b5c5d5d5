#pragma once
// The end states of the modes that show their banner for a while and then
// go on by themselves (no answer event: the arena, the tower, the dark eye
// and the guild battles): CLEAR runs the mode's entry and
// per-frame hooks and after `S::END_BANNER_TIME` unscaled seconds enters
// CLEAR_RESULT, only from CLEAR; FAIL likewise into FAIL_RESULT. The clear
// result state runs the mode's per-frame hook too (units marching off).
//
// `S` supplies, beside the pattern's hooks, `END_BANNER_TIME`,
// `on_clear_frame(float)` and `on_clear_result_frame(float)`.
#include <memory>
#include <string>

#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/pattern/mode_states.h"
#include "frame/state_machine.h"

namespace ns_battle_mode {

template <class S, auto ENTER, auto FRAME, int SELF, int NEXT>
class state_timed_end : public state<S> {
 public:
  void enter(S* in_scene) override {
    time_ = 0.0f;
    if (in_scene != nullptr) (in_scene->*ENTER)();
  }
  void execute(S* in_scene, float in_time_elapsed) override {
    if (in_scene == nullptr) return;
    (in_scene->*FRAME)(in_time_elapsed);
    time_ += ns_scene_game::sides::unscaled_time();
    if (time_ >= S::END_BANNER_TIME) in_scene->change_state(NEXT, SELF);
  }
  void exit(S*) override {}
  void dispose() override {}

  float time() const { return time_; }

 private:
  float time_ = 0.0f;
};

template <class S>
class state_banner_clear : public state_timed_end<S, &S::on_clear_enter, &S::on_clear_frame, S::state_numbers::CLEAR,
                                                  S::state_numbers::CLEAR_RESULT> {
 public:
  static std::string tag() { return state_tag<S>("state_clear"); }
};

template <class S>
class state_banner_fail : public state_timed_end<S, &S::on_fail_enter, &S::on_fail_frame, S::state_numbers::FAIL,
                                                 S::state_numbers::FAIL_RESULT> {
 public:
  static std::string tag() { return state_tag<S>("state_fail"); }
};

// CLEAR_RESULT: the mode's entry hook, then its per-frame hook.
template <class S>
class state_banner_clear_result : public state<S> {
 public:
  void enter(S* in_scene) override {
    if (in_scene != nullptr) in_scene->on_clear_result_enter();
  }
  void execute(S* in_scene, float in_time_elapsed) override {
    if (in_scene != nullptr) in_scene->on_clear_frame(in_time_elapsed);
  }
  void exit(S*) override {}
  void dispose() override {}
};

}  // namespace ns_battle_mode

namespace ns_battle_mode {

// The banner end states of `S` for CLEAR, FAIL and CLEAR_RESULT; null for any other type.
template <class S>
std::unique_ptr<state<S>> make_banner_end_state(int in_type) {
  switch (in_type) {
    case S::state_numbers::CLEAR: return std::make_unique<state_banner_clear<S>>();
    case S::state_numbers::FAIL: return std::make_unique<state_banner_fail<S>>();
    case S::state_numbers::CLEAR_RESULT: return std::make_unique<state_banner_clear_result<S>>();
    default: return nullptr;
  }
}

}  // namespace ns_battle_mode
