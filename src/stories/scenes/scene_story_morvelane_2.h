/*
 * Binds a brain, a controller and empty game data into a scene through scripted_scene. The brain
 * supplies the states, while the controller overrides nothing and so keeps the frame's handling of
 * talk ends and skips.
 */
#pragma once
// Scene "story_morvelane_2": the talk STORY_MORVELANE_2 and nothing else.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_cinema_morvelane_2 {

struct enums {
  // END goes to the brain's base as a template argument; make_state builds no state for it.
  enum state_type : int { NONE = -1, IDLE = 0, RESET = 1, TALK = 2, END = 3 };
};

// Needed ahead of the brain, which names the scene as a template argument before the scene class
// can be defined from the brain.
class scene_story_morvelane_2;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_morvelane_2, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_morvelane_2.controller";
};

class scene_story_morvelane_2 final
    : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_morvelane_2.scene_story_morvelane_2";
  void set_state_after_reset(bool in_use_reset_time) override;

 protected:
  bool init_internal() override;
};

}  // namespace ns_scene_story_cinema_morvelane_2
