#pragma once
// The scene root the dungeon battles share: the pattern's scene with the
// dungeon's reset (its definition's battle type, background and field, the
// dungeon party popup closed), the entry fee at READY, a fail at the
// time-out, the clear and fail requests and the result popups. A dungeon's
// scene derives from it with itself as `S` and supplies, beside the
// pattern's values, `SCENE_INDEX`, `SHORT_NAME` (its word in the error tags),
// `PATH_BG` and `PATH_FIELD` (empty: the scene brings its own).
#include <string_view>

#include "arena/modes/mode_scene.h"
#include "battle_modes/dungeon/dungeon_battle_end.h"
#include "battle_modes/pattern/mode_scene.h"

namespace ns_scene_dungeon {

// The definition's battle type into the frame; false without the definition.
bool set_dungeon_battle_type(ns_scene_ingame::scene_ingame_abstract& io_scene, int32_t in_scene_index);
// The dungeon party popup hidden with its tween.
void hide_dungeon_party();
// The entry fee; refused, the world map through the loading scene, and false.
bool pay_admission();

template <class S, class Brain, class Controller, class GameData>
class dungeon_mode_scene : public ns_battle_mode::mode_scene<S, Brain, Controller, GameData> {
  using base = ns_battle_mode::mode_scene<S, Brain, Controller, GameData>;

 public:
  bool reset(bool in_use_reset_time) override {
    if (!set_dungeon_battle_type(*this, S::SCENE_INDEX)) return false;
    refresh_bg();
    refresh_field();
    hide_dungeon_party();
    return ns_scene_ingame::scene_ingame_abstract::reset(in_use_reset_time);
  }
  bool refresh_bg() { return base::load_part(S::PATH_BG, true); }
  bool refresh_field() { return base::load_part(S::PATH_FIELD, false); }

  // The hooks of the pattern's states.
  bool on_ready_admission() { return pay_admission(); }
  void on_battle_time_out() {
    if (Controller* owner = base::controller_concrete()) owner->set_fail();
  }
  void on_clear_enter() {
    const GameData* data = base::game_data_concrete();
    if (data != nullptr) enter_clear(ns_modes::current_scene_index(), data->current_lv(), S::SHORT_NAME);
  }
  void on_fail_enter() { enter_fail(ns_modes::current_scene_index(), S::SHORT_NAME); }
  void on_clear_result_enter() { show_clear_result(ns_modes::current_scene_index(), this->game_data()); }
  void on_fail_result_enter() { show_fail_result(ns_modes::current_scene_index(), this->game_data()); }
};

}  // namespace ns_scene_dungeon
