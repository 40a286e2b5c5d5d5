#pragma once
// ns_scene_game::sleep_mode: the HUD's sleep button. It is offered while
// auto-repeat is on or in the infinity tower, refreshed when a fight begins
// and when the auto choice changes; a press turns the battle's sleep mode on
// (the sleep overlay of the frame takes it from there).
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_scene_game {

class sleep_mode : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.sleep_mode";

  // The hub's game-state event and the battle context's auto-type event.
  bool add_event() override;
  // Shown while auto-repeat is enabled or in the infinity tower.
  void refresh();
  void show();
  void hide();
  virtual void onGameStateSet(game_enum::state in_state);
  void onAutoTypeRefresh(game_enum::auto_type in_type);
  // Click sound, then sleep mode on.
  void onClick();
  static bool is_offered();

 protected:
  void awake() override;
};

}  // namespace ns_scene_game
