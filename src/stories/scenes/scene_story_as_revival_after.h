#pragma once
// Scene "story_as_revival_after": the camera pans from the right end of the
// field to the left (the lobby's pan), the talk STORY_AS_REVIVAL_AFTER_1
// plays, noel turns and walks left, the talk STORY_AS_REVIVAL_AFTER_2
// plays, then the members turn and the group walks off to the left before
// the scene changes. Both talks are recorded when the scene opens.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_as_revival_after {

struct enums {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    RESET = 1,
    CAMERA_MOVE = 2,
    TALK_1 = 3,
    TALK_2 = 4,
    NOEL_MOVE = 5,
    MOVE = 6,
    END = 7
  };
};

class scene_story_as_revival_after;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final
    : public ns_scene_story_ingame::story_scene_brain<scene_story_as_revival_after, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_as_revival_after.controller";
  // The first talk's end sends noel off (from TALK_1 only), the second's the
  // group (from TALK_2 only); a skip leaves through the frame.
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) override;
};

class scene_story_as_revival_after final
    : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_as_revival_after.scene_story_as_revival_after";
  static constexpr float NOEL_X = -7.5f;
  static constexpr float NOEL_MOVE_TIME = 1.0f;
  static constexpr float UNITS_X = -10.0f;
  static constexpr float UNITS_MOVE_TIME = 1.5f;

  void set_state_after_reset(bool in_use_reset_time) override;

  void set_objects(engine::game_object* in_units, engine::game_object* in_noel,
                   std::vector<engine::ref<engine::game_object>> in_units_list) {
    obj_units_ = in_units;
    obj_noel_ = in_noel;
    obj_units_list_ = std::move(in_units_list);
  }
  engine::game_object* obj_units() const { return obj_units_.get(); }
  engine::game_object* obj_noel() const { return obj_noel_.get(); }
  const std::vector<engine::ref<engine::game_object>>& obj_units_list() const { return obj_units_list_; }

 protected:
  bool init_internal() override;

 private:
  engine::ref<engine::game_object> obj_units_;
  engine::ref<engine::game_object> obj_noel_;
  std::vector<engine::ref<engine::game_object>> obj_units_list_;
};

}  // namespace ns_scene_story_as_revival_after
