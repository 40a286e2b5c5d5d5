#pragma once
// The root every scripted story scene derives from: a short cutscene on the
// battle frame without units, rewards or result. Its states move the scene's
// figures; its lines are talk tutorials run by the tutorial engine. The
// scene leaves through the controller's next_scene (the next reserved story,
// else the world map), after its talk or a confirmed skip.
//
// `scripted_scene` below is the one shape every such scene takes: the
// opening steps, the forwarding to the brain and the typed accessors.
#include <initializer_list>
#include <string_view>

#include "battle/frame/scene_ingame_abstract.h"
#include "frame/logic_enums.h"
#include "frame/sound_mgr.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_scene_story_ingame {

class controller_story_ingame;

class scene_story_ingame : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_ingame.scene_story_ingame";

  // The battle reset without what a battle needs: game data, controller,
  // scroll flag, wiped side, tutorial check, goods bar, INTRO state, bullets
  // and particles, the camera at the left end, then the scene's first state.
  // False without game data.
  bool reset(bool in_use_reset_time) override;
  bool dispose_boss_gauge() override { return true; }

  // The skip question ("STORY", "SKIP_CONFIRM", "CONFIRM"); its confirm runs onSkip.
  void onSkipClick();
  // Leaves through the controller (controller_story_ingame::leave).
  void onSkip(const logic::enums::obj_list& in_obj_list);
  // The battle frame's update, until the scene is on its way out.
  void update() override;

  // The controller as this frame's class; null for another class.
  ns_scene_story_ingame::controller_story_ingame* controller_story_ingame() const;

};

// One scene's classes joined: its brain (a story_scene_brain over the scene)
// and controller. Forwards state changes to the brain (0 or null without
// one) and gives the brain, controller and game data as the scene's own
// classes (null when absent or of another class).
template <class Brain, class Controller, class GameData>
class scripted_scene : public scene_story_ingame {
 public:
  int change_state(int in_type, int in_check_current_type) {
    Brain* owner = brain_concrete();
    return owner != nullptr ? owner->change_state(in_type, in_check_current_type) : 0;
  }
  auto* get_state(int in_type) const {
    Brain* owner = brain_concrete();
    return owner != nullptr ? owner->get_state(in_type) : nullptr;
  }
  Brain* brain_concrete() const { return dynamic_cast<Brain*>(brain_.get()); }
  Controller* controller_concrete() const { return dynamic_cast<Controller*>(controller_.get()); }
  GameData* game_data_concrete() const { return dynamic_cast<GameData*>(game_data()); }

 protected:
  // Steps 1 to 4 of every scene's opening: the brain, the controller (both
  // sides, empty), the in-game music, then the talk tutorials recorded as
  // finished (saved and reported), so the world map plays the scene once.
  void open_scene(std::initializer_list<ns_tutorial::tutorial_enum::index> in_talks) {
    open_frame();
    record_talks(in_talks);
  }
  // Steps 1 to 3, for a scene with its own set-up before the recording.
  void open_frame() {
    brain_ = ns_scene_ingame::brain_abstract::make<Brain>(this);
    controller_ = ns_scene_ingame::controller_abstract::make<Controller>(this);
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      sound->play_bgm(ns_sound::sound_enum::group_type::GAME, -1, false);
  }
  static void record_talks(std::initializer_list<ns_tutorial::tutorial_enum::index> in_talks) {
    for (ns_tutorial::tutorial_enum::index talk : in_talks)
      ns_tutorial::tutorial_info_mgr::instance().push_data(talk, true, true);
  }
};

}  // namespace ns_scene_story_ingame
