#pragma once
// The lobby's HUD: options, party management, the story (single) mode and
// the guild mode, and the hint under the pan. Its buttons are its children
// "btn_option", "btn_party", "btn_single_mode" and "btn_guild_mode", its
// hint the text "txt_help". Each button plays the click sound; once a mode
// button has entered the game, every button does nothing for the rest of
// the visit.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_scene_lobby {

class hud : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_lobby.hud";

  bool add_event() override;
  bool remove_event() override;

  // "TOUCH_SCREEN" on phones, "PRESS_KEY" otherwise, into the hint.
  void set_help();

  void onOptionClick();
  void onPartyClick();
  void onSingleModeClick();
  void onGuildModeClick();
  void onCameraMoveComplete();

  bool did_enter_game() const { return did_enter_game_; }

 protected:
  void awake() override;

 private:
  // False (nothing done) once the game was entered; else the click sound and true.
  bool take_click() const;
  void enter_map(bool in_is_guild_mode);

  engine::ref<engine::text> txt_help_;
  bool did_enter_game_ = false;
};

}  // namespace ns_scene_lobby
