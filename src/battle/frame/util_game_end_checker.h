#pragma once
// The periodic re-check of the end rules: every 10 s of battle time a fail
// is tried first, then a clear (whose drops go to the world origin).
namespace ns_scene_ingame {

class controller_abstract;

class util_game_end_checker {
 public:
  static constexpr float TARGET_TIME = 10.0f;

  bool reset();
  // True when this update ended the battle.
  bool update(float in_time_elapsed, controller_abstract* in_controller);

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_ingame
