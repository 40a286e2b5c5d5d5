#pragma once
// The states of the battle mode pattern that differ from the stage battle's:
// the camera trip with its bounds, READY with the mode's admission, BATTLE on
// the mode's clock, and the four end states that hand over to the mode's
// hooks. IDLE, BRIDGE and the three make states are the stage battle's own.
//
// Each is written over the mode's scene root `S`, which supplies:
// - `state_numbers`, the mode's numbering (READY, BATTLE, CAMERA_TRIP, ...);
// - `NAME`, its namespace ("ns_scene_dungeon_boss"), for the TAG texts;
// - `READY_TIME`, `BATTLE_TIME` (seconds);
// - `on_ready_admission()` -> bool (false: the battle does not start),
//   `on_battle_time_out()`, `on_clear_enter()`, `on_fail_enter()`,
//   `on_clear_result_enter()`, `on_fail_result_enter()`; optionally
//   `on_ready_cards()` (after my side's cards) and `on_ready_entered()`
//   (after the game state BATTLE is raised);
// - `controller_concrete()`, `change_state`, `scroll()`, `update_game`.
// The definitions are in mode_states_impl.h, which a mode's states file
// includes to instantiate them for its scene.
#include <memory>
#include <string>

#include "battle/frame/util_battle_time.h"
#include "battle/frame/util_game_end_checker.h"
#include "battle/stage_battle/state_bridge.h"
#include "battle/stage_battle/state_camera_trip.h"
#include "frame/state_machine.h"

namespace ns_battle_mode {

template <class S>
std::string state_tag(const char* in_class) {
  return std::string(S::NAME) + "." + in_class;
}

// The sweep of the stage battle without its sleep-mode and auto-repeat
// shortcut: the right bound is the scroll's own, and the camera stops 1.4
// beyond the rightmost enemy of a side that attacks (0 when none stands).
template <class S>
class state_camera_trip : public ns_scene_game::state_camera_trip<S> {
  using base = ns_scene_game::state_camera_trip<S>;

 public:
  static std::string tag() { return state_tag<S>("state_camera_trip"); }

  void enter(S* in_scene) override;
  float find_bound_right() const override;
  float find_right_pos() const override;

 protected:
  // Whether a key skips the trip, so that the hint shows while it runs.
  virtual bool can_skip() const { return true; }
};

template <class S>
class state_ready : public state<S> {
 public:
  static constexpr float TOTAL_TIME = S::READY_TIME;
  static std::string tag() { return state_tag<S>("state_ready"); }

  // The mode's admission first; refused, nothing more happens here, and the
  // pause never ends in BATTLE: the mode is on its way to the map, and a
  // battle fought meanwhile would be unpaid.
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S*) override {}
  void dispose() override {}

  float time() const { return time_; }
  bool admitted() const { return admitted_; }

 protected:
  // The admission of this entry; false until it is granted.
  bool admit(S* in_scene) {
    admitted_ = in_scene->on_ready_admission();
    return admitted_;
  }

  float time_ = 0.0f;
  bool admitted_ = false;
};

template <class S>
class state_battle : public state<S> {
 public:
  state_battle()
      : util_battle_time_(std::make_unique<ns_scene_ingame::util_battle_time>()),
        util_game_end_checker_(std::make_unique<ns_scene_ingame::util_game_end_checker>()) {}
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  void dispose() override { util_battle_time_.reset(); }

  const ns_scene_ingame::util_battle_time* battle_time() const { return util_battle_time_.get(); }

 private:
  std::unique_ptr<ns_scene_ingame::util_battle_time> util_battle_time_;
  std::unique_ptr<ns_scene_ingame::util_game_end_checker> util_game_end_checker_;
};

// A state whose entry is the mode's hook; nothing else.
template <class S, auto HOOK>
class state_hook : public ns_scene_game::state_on_enter<S> {
 public:
  void enter(S* in_scene) override {
    if (in_scene != nullptr) (in_scene->*HOOK)();
  }
};

template <class S>
class state_clear : public state_hook<S, &S::on_clear_enter> {
 public:
  static std::string tag() { return state_tag<S>("state_clear"); }
};

template <class S>
class state_fail : public state_hook<S, &S::on_fail_enter> {
 public:
  static std::string tag() { return state_tag<S>("state_fail"); }
};

template <class S>
class state_clear_result : public state_hook<S, &S::on_clear_result_enter> {};

template <class S>
class state_fail_result : public state_hook<S, &S::on_fail_result_enter> {};

}  // namespace ns_battle_mode
