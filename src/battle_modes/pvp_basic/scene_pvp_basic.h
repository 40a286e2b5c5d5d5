#pragma once
// The arena's scene root (scene "pvp_basic"): the battle mode pattern with
// both sides attacking, the arena's background, field and decorations
// loaded and shown at every reset, the attack set against the opponent's
// defence set, the start announced at READY, a time-out won by one kill, the
// WIN and LOSE banners with the arena's missions, and the result handed to
// the arena manager.
#include <cstdint>
#include <string_view>

#include "battle_modes/pattern/mode_scene.h"
#include "battle_modes/pvp_basic/holly_list.h"
#include "battle_modes/pvp_basic/pvp_basic_enums.h"
#include "engine/ref.h"
#include "frame/sound_enum.h"
#include "frame/shared_enums.h"

namespace ns_scene_pvp_basic {

class brain;
class controller;
class game_data;

class scene_pvp_basic : public ns_battle_mode::mode_scene<scene_pvp_basic, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_pvp_basic.scene_pvp_basic";
  static constexpr const char* NAME = "ns_scene_pvp_basic";
  static constexpr std::string_view ROOT_NAME = "scene_pvp_basic";
  static constexpr std::string_view PATH_BG = "prefab/background/pvp/real/bg/pvp_basic";
  static constexpr std::string_view PATH_FIELD = "prefab/background/pvp/real/field/pvp_basic";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = 300.0f;
  static constexpr float END_BANNER_TIME = 2.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  // The arena's sets: my side attacks with set 0, the opponent defends with set 1.
  static constexpr int32_t SET_INDEX_ATTACK = 0;
  static constexpr int32_t SET_INDEX_DEFENSE = 1;
  // The missions' own numbers: the daily arena play and the arena win.
  static constexpr int32_t DAILY_PVP_BASIC_PLAY = 2;
  static constexpr int32_t MISSION_PVP_BASIC_WIN = 18;
  using state_numbers = enums;

  void set_holly_list(holly_list* in_list) { holly_list_ = in_list; }
  holly_list* decorations() const { return holly_list_.get(); }

  // VS, the background and field, the decorations shown, the sets chosen,
  // then the frame's reset; no popup is closed.
  bool reset(bool in_use_reset_time) override;
  bool refresh_bg();
  bool refresh_field();
  bool show_holly_list();
  bool hide_holly_list();
  // That side's party and card stores on the arena set, without send, save or check.
  static bool set_current_set(ns_team::team_enum::team_type in_team, int32_t in_set);

  // The hooks of the pattern's states.
  bool on_ready_admission();
  void on_ready_cards();
  void on_ready_entered();
  void on_battle_time_out();
  void on_clear_enter();
  void on_fail_enter();
  void on_clear_frame(float) {}
  void on_fail_frame(float) {}
  void on_clear_result_enter();
  void on_fail_result_enter();

 protected:
  bool init_internal() override;

 private:
  engine::ref<holly_list> holly_list_;
};

}  // namespace ns_scene_pvp_basic
