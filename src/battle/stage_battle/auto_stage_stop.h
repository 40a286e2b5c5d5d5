#pragma once
// The button that stops auto-repeat: shown while auto-repeat is on (checked
// again when a battle starts); a click turns it off, sends the clears held
// for a batch at once, tells the player and hides the button. The battle
// itself goes on.
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_scene_game {

class auto_stage_stop : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;
  virtual void onGameStateSet(game_enum::state in_state);
  void refresh();
  void onClick();

 protected:
  void awake() override;
};

}  // namespace ns_scene_game
