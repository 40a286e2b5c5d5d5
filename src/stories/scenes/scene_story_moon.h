#pragma once
// Scene "story_moon": the camera pans from the right end of the field to
// the left (the lobby's pan), then the talk STORY_MOON; only that talk's
// end (or a confirmed skip) leaves the scene.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_moon {

struct enums {
  enum state_type : int { NONE = -1, IDLE = 0, RESET = 1, CAMERA_MOVE = 2, TALK = 3, END = 4 };
};

class scene_story_moon;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_moon, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_moon.controller";
  // The end of STORY_MOON, in any state, asks for the scene change; any
  // other end does nothing; a skip leaves through the frame.
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) override;
};

class scene_story_moon final : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_moon.scene_story_moon";

  void set_state_after_reset(bool in_use_reset_time) override;

  void set_obj_units(engine::game_object* in_units) { obj_units_ = in_units; }
  engine::game_object* obj_units() const { return obj_units_.get(); }

 protected:
  bool init_internal() override;

 private:
  engine::ref<engine::game_object> obj_units_;
};

}  // namespace ns_scene_story_moon
