#pragma once
// The intro's battle HUD: the hero bar and the card hand, drawn when the first
// talk sets the game state to BATTLE (the battle frame's HUD does the same in
// the other battles), so the talk's skill and card prompts point at them; and
// the back button, which raises the battle HUD's back-button event. The
// button shows once the loading cover lifts (the camera trip), when the
// controller listens: a tap before would be lost.
#include <string_view>

#include "engine/ref.h"

#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_scene_story_cinema_intro {

class hud final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_intro.hud";

  bool add_event() override;
  void onGameStateSet(game_enum::state in_state);
  void onBackClick();
  // The back button, hidden until show_back.
  void set_back(engine::game_object* in_back);
  void show_back();

 protected:
  void awake() override { add_event(); }

 private:
  engine::ref<engine::game_object> back_;
};

}  // namespace ns_scene_story_cinema_intro
