#pragma once
// Scene "story_morvelane_1": a figure that keeps turning by quarter turns
// from the set-up until it is gone, two seconds of fall, then the talk
// STORY_MORVELANE_1. The talk's end (or a confirmed skip) leaves the scene.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/logic_enums.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_cinema_morvelane_1 {

struct enums {
  enum state_type : int { NONE = -1, IDLE = 0, RESET = 1, FALL = 2, TALK = 3, END = 4 };
};

class scene_story_morvelane_1;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_morvelane_1, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_morvelane_1.controller";
};

class scene_story_morvelane_1 final
    : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_morvelane_1.scene_story_morvelane_1";
  // Seconds per quarter turn.
  static constexpr float ROTATION_SEC = 0.4f;
  static constexpr float FALL_TIME = 2.0f;

  // Starts the quarter-turn loop on the figure; 0 without one.
  int set_rotation(engine::game_object* in_figure);
  // One quarter turn, then the unique HERO_ROTATION timer (game time) for the
  // next; stops once the list's figure is gone.
  void onRotationComplete(const logic::enums::obj_list& in_obj_list);
  void set_state_after_reset(bool in_use_reset_time) override;

  void set_obj_aaron(engine::game_object* in_figure) { obj_aaron_ = in_figure; }
  engine::game_object* obj_aaron() const { return obj_aaron_.get(); }
  float current_rot() const { return current_rot_; }

 protected:
  bool init_internal() override;

 private:
  engine::ref<engine::game_object> obj_aaron_;
  float current_rot_ = 0.0f;
};

}  // namespace ns_scene_story_cinema_morvelane_1
