#pragma once
// Scene "story_as_revival_before": the camera trembles for the whole scene;
// the group walks in from half a unit left of the view, stops at x 3, the
// talk STORY_AS_REVIVAL_BEFORE plays, and the group marches out past the
// right edge of the view before the scene changes.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"
#include "stories/scenes/story_walk_figures.h"

namespace ns_scene_story_as_revival_before {

struct enums {
  enum state_type : int { NONE = -1, IDLE = 0, RESET = 1, MOVE_1 = 2, MOVE_2 = 3, TALK = 4, END = 5 };
};

class scene_story_as_revival_before;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final
    : public ns_scene_story_ingame::story_scene_brain<scene_story_as_revival_before, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_as_revival_before.controller";
  // The talk's end starts the walk out, from TALK only; a skip leaves through the frame.
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) override;
};

class scene_story_as_revival_before final
    : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data>,
      public ns_scene_story_ingame::walk_figures {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_as_revival_before.scene_story_as_revival_before";

  void set_state_after_reset(bool in_use_reset_time) override;

 protected:
  bool init_internal() override;
};

}  // namespace ns_scene_story_as_revival_before
