/*
 * Declares a scene whose states reach the figure and the notice line through the scene's
 * accessors. The objects come in from outside through set_objects, and the brain builds the states
 * that move or show them. The controller adds nothing to the frame's.
 */
#pragma once
// Scene "story_peter_as_1": a notice line over the field, peter rises from
// below, then the talk STORY_PETER_AS_1. The frame's talk end applies: the
// end of any tutorial not skipped leaves the scene.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_peter_as_1 {

struct enums {
  // The values from RESET to TALK follow the order of play, but the next state is named by each
  // state's template argument, not found by counting up.
  enum state_type : int { NONE = -1, IDLE = 0, RESET = 1, NOTICE = 2, PETER_MOVE = 3, TALK = 4, END = 5 };
};

class scene_story_peter_as_1;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_peter_as_1, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_peter_as_1.controller";
};

class scene_story_peter_as_1 final : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_peter_as_1.scene_story_peter_as_1";
  // Heights of peter before and after the rise. Both states use them as absolute y values,
  // whatever height he was placed at.
  static constexpr float PETER_START_Y = -5.0f;
  static constexpr float PETER_END_Y = -2.73f;

  void set_state_after_reset(bool in_use_reset_time) override;

  // Call before the set-up: init_internal hides the notice it finds then, and a text given later
  // would keep its own visibility.
  void set_objects(engine::game_object* in_peter, engine::text* in_notice) {
    obj_peter_ = in_peter;
    txt_notice_ = in_notice;
  }
  engine::game_object* obj_peter() const { return obj_peter_.get(); }
  engine::text* txt_notice() const { return txt_notice_.get(); }

 protected:
  bool init_internal() override;

 private:
  engine::ref<engine::game_object> obj_peter_;
  engine::ref<engine::text> txt_notice_;
};

}  // namespace ns_scene_story_peter_as_1
