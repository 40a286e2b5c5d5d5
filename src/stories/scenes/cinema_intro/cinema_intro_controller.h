#pragma once
// The intro's controller: the story controller's skip question and scene
// change, plus the back button's exit question, the camera moves the talks
// ask for (MOVE_CAMERA), the talk icon over the speaking hero, and the game
// start that follows the camera sweep. A finished talk leads nowhere here:
// only the scene change (the fourth talk's end, or leave() for a skip or the
// exit question's yes) leaves, through next_scene.
#include <any>
#include <cstdint>
#include <string_view>

#include "stories/scenes/controller_story_ingame.h"
#include "ui/tutorial_enum.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_story_cinema_intro {

class scene_story_cinema_intro;

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_intro.controller";

  bool add_event() override;

  void onGameStart() override;
  // Pauses; closes the exit question when shown (unpausing), else asks it.
  void onTouchBackBtn() override;
  // The exit question's yes leaves as a skip does.
  void onExitYes() override { leave(); }
  void onTutoEnd(ns_tutorial::tutorial_enum::index, bool) override {}
  // Back to the world map when the intro was played from there; else the
  // first comic when not yet seen; else the login scene for a new player,
  // the world map otherwise.
  int next_scene() override;

  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  // The camera to x (clamped to the scroll's bounds) in that many seconds,
  // easing out; 0 for a time of 0 or less or without scroll or camera.
  int move_camera(float in_x, float in_time);
  void onTalkIconShow(int32_t in_unit_type, int32_t in_unit_index);
  // My side's hero of that index; null when absent.
  static ns_unit::unit* get_hero(int32_t in_hero_index);

  scene_story_cinema_intro* scene_concrete() const;
};

}  // namespace ns_scene_story_cinema_intro
