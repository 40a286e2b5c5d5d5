#pragma once
// The dark eye's scene root (scene "dark_eye", stages 22 to 25): the battle
// mode pattern as a time attack. An offence battle on the stage's own
// background and field, no admission, no requests and no rewards while it
// runs; the end of the 300 s is a fail; CLEAR and FAIL show their banner for
// 2 s, then the result states hand the clear seconds (or -1) to the dark
// eye's requests, which report them or show the result.
#include <cstdint>
#include <string_view>

#include "arena/dark_eye/dark_eye_enum.h"
#include "battle_modes/dark_eye/dark_eye_enums.h"
#include "battle_modes/pattern/mode_scene.h"
#include "frame/game_enum.h"
#include "frame/sound_enum.h"

namespace ns_scene_dark_eye {

class brain;
class controller;
class game_data;

class scene_dark_eye : public ns_battle_mode::mode_scene<scene_dark_eye, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dark_eye.scene_dark_eye";
  static constexpr const char* NAME = "ns_scene_dark_eye";
  static constexpr std::string_view ROOT_NAME = "scene_dark_eye";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = ns_dark_eye::dark_eye_enum::BATTLE_DURATION;
  static constexpr float END_BANNER_TIME = 2.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  static constexpr const char* CLEAR_ERROR = "dark_eye_result. clear : ";
  static constexpr const char* FAIL_ERROR = "dark_eye_result. fail : ";
  using state_numbers = enums;

  // The offence battle type, the stage's background and field, the dark
  // eye's party, result and select popups closed, then the frame's reset.
  bool reset(bool in_use_reset_time) override;
  // Empty paths load nothing (false).
  bool refresh_bg();
  bool refresh_field();

  // The clear seconds of this battle: the battle clock's time used, to the
  // nearest second (a half to the even one); -1 without the clock.
  int32_t clear_time() const;

  // The hooks of the pattern's states.
  bool on_ready_admission() { return true; }
  void on_battle_time_out();
  // Units to idle and the banner; no request (the result state reports).
  void on_clear_enter() { show_end(game_enum::CLEAR); }
  void on_fail_enter() { show_end(game_enum::FAIL); }
  void on_clear_frame(float) {}
  void on_fail_frame(float) {}
  void on_clear_result_enter() { report(clear_time(), CLEAR_ERROR); }
  void on_fail_result_enter() { report(-1, FAIL_ERROR); }

 private:
  static void show_end(game_enum::text_type in_banner);
  void report(int32_t in_clear_sec, const char* in_error) const;
};

}  // namespace ns_scene_dark_eye
