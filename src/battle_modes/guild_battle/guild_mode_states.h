#pragma once
// The states in which the guild battles differ from the battle mode pattern:
// a camera trip that no key shortens and that stops at a defended crystal,
// READY with the start registered and the cards of the versus sides, and the
// clear and fail states that show their banner for 2 s of unscaled time and
// then move on to the result state by themselves. The brain puts them in
// the pattern's place.
//
// The scene root `S` supplies, besides the pattern's: `IS_VERSUS` (the
// enemy side is another player's: its cards, the versus banner).
#include <memory>
#include <string>

#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/pattern/mode_brain.h"
#include "battle_modes/pattern/mode_states.h"
#include "battle_modes/pattern/mode_timed_end.h"

namespace ns_scene_guild_battle {

template <class S>
class state_camera_trip : public ns_battle_mode::state_camera_trip<S> {
  using base = ns_scene_game::state_camera_trip<S>;

 public:
  static std::string tag() { return ns_battle_mode::state_tag<S>("state_camera_trip"); }

  // The steps without the skip's 0.01 s: the move back ends the trip.
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S*) override { base::reset_scroll(); }
  // 1.4 past the enemy crystal when the enemy defends, else the scroll's own.
  float find_bound_right() const override { return base::find_bound_right(); }

 protected:
  bool can_skip() const override { return false; }
};

template <class S>
class state_ready : public ns_battle_mode::state_ready<S> {
 public:
  void enter(S* in_scene) override;
};

// The pattern's brain with the guild battles' trip, READY, CLEAR and FAIL.
template <class S, class GameData>
class guild_mode_brain : public ns_battle_mode::mode_brain<S, GameData> {
  using base = ns_battle_mode::mode_brain<S, GameData>;
  using numbers = typename S::state_numbers;

 protected:
  std::unique_ptr<typename base::state_type> make_state(int in_type) const override {
    switch (in_type) {
      case numbers::CAMERA_TRIP: return std::make_unique<state_camera_trip<S>>();
      case numbers::READY: return std::make_unique<state_ready<S>>();
      default:
        if (auto made = ns_battle_mode::make_banner_end_state<S>(in_type)) return made;
        return base::make_state(in_type);
    }
  }
};

}  // namespace ns_scene_guild_battle
