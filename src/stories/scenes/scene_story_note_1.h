#pragma once
// Scene "story_note_1": the figures walk in from the left, the note lying
// in the scene rises and fades while the first talk plays, the note
// INDEX10 opens in the note viewer (shown, not given), the second talk
// follows the viewer's close, and the figures walk out to the right before
// the scene changes. Both talks are recorded when the scene opens.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"
#include "stories/scenes/story_walk_figures.h"

namespace ns_scene_story_note_1 {

struct enums {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    RESET = 1,
    MOVE_1 = 2,
    MOVE_2 = 3,
    TALK_1 = 4,
    TALK_2 = 5,
    NOTE_VIEW = 6,
    END = 7
  };
};

class scene_story_note_1;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_note_1, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_note_1.controller";

  // The frame's subscriptions and the note viewer's close.
  bool add_event() override;
  // The first talk's end opens the note, the second's starts the walk out;
  // each only from its own talk state. A skip leaves as in the frame.
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) override;
  // From NOTE_VIEW only: the second talk.
  void onStoryNoteViewerHide();

  scene_story_note_1* scene_concrete() const;
};

class scene_story_note_1 final : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data>,
      public ns_scene_story_ingame::walk_figures {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_note_1.scene_story_note_1";

  void set_state_after_reset(bool in_use_reset_time) override;

 protected:
  bool init_internal() override;
};

}  // namespace ns_scene_story_note_1
