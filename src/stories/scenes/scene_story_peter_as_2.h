#pragma once
// Scene "story_peter_as_2": the camera trembles for the whole scene and the
// cover fades away over 4 s; the talk STORY_PETER_AS_2 plays 5 s in; then
// "as" appears ("show", then "idle" looped), the screen darkens, a notice
// fades in, and the scene changes.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "stories/scenes/controller_story_ingame.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"
#include "ui/model_spine.h"

namespace ns_scene_story_peter_as_2 {

struct enums {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    RESET = 1,
    TALK = 2,
    AS_SHOW = 3,
    AS_IDLE = 4,
    FADE = 5,
    NOTICE = 6,
    END = 7
  };
};

class scene_story_peter_as_2;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_peter_as_2, enums::END, game_data> {
 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class controller final : public ns_scene_story_ingame::controller_story_ingame {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_peter_as_2.controller";
  // The talk's end shows "as", from TALK only; a skip leaves through the frame.
  void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) override;
};

class scene_story_peter_as_2 final : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_peter_as_2.scene_story_peter_as_2";

  void set_state_after_reset(bool in_use_reset_time) override;
  // The two wrappers first, then the frame's disposal.
  void dispose() override;

  // Null for no object; else a wrapper bound to it (one that finds no
  // skeleton plays nothing).
  static std::unique_ptr<model::model_spine> init_model(engine::game_object* in_obj);

  void set_objects(engine::game_object* in_peter, engine::game_object* in_as, engine::image* in_dark,
                   engine::text* in_notice) {
    obj_peter_ = in_peter;
    obj_as_ = in_as;
    img_dark_ = in_dark;
    txt_notice_ = in_notice;
  }
  engine::game_object* obj_as() const { return obj_as_.get(); }
  model::model_spine* model_peter() const { return model_peter_.get(); }
  model::model_spine* model_as() const { return model_as_.get(); }
  engine::image* img_dark() const { return img_dark_.get(); }
  engine::text* txt_notice() const { return txt_notice_.get(); }

 protected:
  bool init_internal() override;

 private:
  engine::ref<engine::game_object> obj_peter_;
  engine::ref<engine::game_object> obj_as_;
  engine::ref<engine::image> img_dark_;
  engine::ref<engine::text> txt_notice_;
  std::unique_ptr<model::model_spine> model_peter_;
  std::unique_ptr<model::model_spine> model_as_;
};

}  // namespace ns_scene_story_peter_as_2
