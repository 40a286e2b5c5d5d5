#pragma once
// The infinity tower's scene root (scene "infinity_tower"): one floor a
// battle, never reloaded between floors. Each reset takes the floor's battle
// type, keeps the background and field of the first floor, clears the
// returned and stage-pass marks and closes the tower's popups; a clear asks
// the tower's check on the way to the next floor, a failure replays the same
// floor, neither after a return. While an idle stay is held it is announced
// again every 300 s.
#include <string_view>

#include "battle_modes/infinity_tower/infinity_tower_enums.h"
#include "battle_modes/pattern/mode_scene.h"
#include "frame/sound_enum.h"

namespace ns_scene_infinity_tower {

class brain;
class controller;
class game_data;

class scene_infinity_tower
    : public ns_battle_mode::mode_scene<scene_infinity_tower, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_infinity_tower.scene_infinity_tower";
  static constexpr const char* NAME = "ns_scene_infinity_tower";
  static constexpr std::string_view ROOT_NAME = "scene_infinity_tower";
  static constexpr std::string_view PATH_BG = "prefab/background/infinity_tower/real/bg/infinity_tower";
  static constexpr std::string_view PATH_FIELD = "prefab/background/infinity_tower/real/field/infinity_tower";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = 300.0f;
  static constexpr float END_BANNER_TIME = 1.0f;
  // My side marches off to the right this many times its walking speed.
  static constexpr float MARCH_SPEED = 10.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  using state_numbers = enums;

  bool reset(bool in_use_reset_time) override;
  void dispose() override;
  // Loaded only while not loaded yet: the first floor's stay for the whole visit.
  bool refresh_bg();
  bool refresh_field();
  // The idle stay's keep-alive, while one is held.
  static bool start_offline_mode_set_timer();
  static bool stop_offline_mode_set_timer();
  // My side's units walk right and face right; false without units.
  static bool move_hero(float in_time_elapsed);

  // The hooks of the pattern's states.
  bool on_ready_admission() { return true; }
  void on_battle_time_out();
  void on_clear_enter();
  void on_fail_enter();
  void on_clear_frame(float in_time_elapsed) { move_hero(in_time_elapsed); }
  void on_fail_frame(float) {}
  void on_clear_result_enter();
  void on_fail_result_enter();

 protected:
  bool init_internal() override;
};

}  // namespace ns_scene_infinity_tower
