/*
 * Plays a talk between two timed stretches: an opening wait, and an ending that shows "as",
 * darkens the screen and fades in a notice. The controller joins them, since the talk has no fixed
 * length and its end event starts the second stretch. From there the timers run 3 + 3 + 5 + 3 = 14
 * s, and the last state asks for the scene change. Visible objects are hidden at the start and
 * shown again by the state that needs them.
 */
#include "stories/scenes/scene_story_peter_as_2.h"

#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/util_mgr.h"
#include "stories/scenes/story_walk_states.h"
#include "ui/tween_alpha_ui_image.h"

namespace ns_scene_story_peter_as_2 {

namespace {

using scene = scene_story_peter_as_2;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

// Each total is how long a state lasts, and the fade it starts is shorter: 4 of 5 s for the cover,
// 4.5 of 5 s for the darkening, 2 of 3 s for the notice. A fade made longer than its total would
// still be running when the state ends.
constexpr float RESET_TIME = 5.0f;
constexpr float AS_SHOW_TIME = 3.0f;
constexpr float AS_IDLE_TIME = 3.0f;
constexpr float FADE_TOTAL_TIME = 5.0f;
constexpr float NOTICE_TOTAL_TIME = 3.0f;

// The fade on the object of a UI graphic; null without either.
tween_alpha_ui_image* fade_of(const engine::component* in_graphic) {
  // The fade is looked up on the owning object, so one helper serves both the image and the text.
  return in_graphic != nullptr ? in_graphic->owner()->get_component<tween_alpha_ui_image>() : nullptr;
}

// "as" shown and playing the animation; 0 without the object or its wrapper.
int play_as(scene* in_scene, const char* in_animation, bool in_is_loop) {
  engine::game_object* obj = in_scene->obj_as();
  model::model_spine* model = in_scene->model_as();
  if (obj == nullptr || model == nullptr) return 0;
  util_mgr::instance().set_visible_obj(obj, true);
  // The loop flag is passed twice, for looping and for blending: "show" starts at once and plays
  // through, while "idle" repeats and blends in.
  model->play(in_animation, in_is_loop, in_is_loop);
  return 1;
}

class state_reset final : public frame::state_timed_to<scene, enums::TALK> {
 public:
  static constexpr float FADE_TIME = 4.0f;
  state_reset() : state_timed_to(RESET_TIME) {}
  // Hides "as" until AS_SHOW; play_as makes it visible again.
  static int set_unit(scene* in_scene) { return util_mgr::instance().set_visible_obj(in_scene->obj_as(), false); }

 protected:
  // The cover goes slower than the frame's 1.5 s.
  void on_enter(scene* in_scene) override {
    loading_mgr& loading = loading_mgr::instance();
    loading.hide_loading(true);
    loading.hide_transition_tween(FADE_TIME);
    frame::shake_for_scene();
    set_unit(in_scene);
  }
};

class state_as_show final : public frame::state_timed_to<scene, enums::AS_IDLE> {
 public:
  state_as_show() : state_timed_to(AS_SHOW_TIME) {}

 protected:
  void on_enter(scene* in_scene) override { play_as(in_scene, "show", false); }
};

// Looped and blended from "show".
class state_as_idle final : public frame::state_timed_to<scene, enums::FADE> {
 public:
  state_as_idle() : state_timed_to(AS_IDLE_TIME) {}

 protected:
  void on_enter(scene* in_scene) override { play_as(in_scene, "idle", true); }
};

class state_fade final : public frame::state_timed_to<scene, enums::NOTICE> {
 public:
  static constexpr float FADE_TIME = 4.5f;
  state_fade() : state_timed_to(FADE_TOTAL_TIME) {}
  // The darkening shown and faded in; 0 without the image or its fade.
  static int set_fade(engine::image* in_image) {
    tween_alpha_ui_image* fade = fade_of(in_image);
    // Checked before the image is shown: without a fade it would cover the screen at full strength
    // at once.
    if (fade == nullptr) return 0;
    util_mgr::instance().set_visible_obj(in_image, true);
    // Alpha runs from 0 to 1 over 4.5 s, which leaves 0.5 s of full darkness before the notice.
    return fade->start(FADE_TIME, 0.0f, 1.0f, {}) ? 1 : 0;
  }

 protected:
  void on_enter(scene* in_scene) override { set_fade(in_scene->img_dark()); }
};

// Uses state_timed and not state_timed_to because no state follows: when the time is up,
// next_scene leaves the scene instead.
class state_notice final : public frame::state_timed<scene> {
 public:
  static constexpr float NOTICE_TIME = 2.0f;
  state_notice() : state_timed(NOTICE_TOTAL_TIME) {}
  // The line set, shown and faded in; nothing at all without the text or its fade.
  static int set_notice(engine::text* in_text) {
    tween_alpha_ui_image* fade = fade_of(in_text);
    if (fade == nullptr) return 0;
    const util_mgr& util = util_mgr::instance();
    // Text first, then visibility, then the fade from alpha 0, all in the same entry.
    util.set_text(in_text, lang_mgr::instance().get_text("STORY_PETER_AS_2_NOTICE_1"));
    util.set_visible_obj(in_text, true);
    return fade->start(NOTICE_TIME, 0.0f, 1.0f, {}) ? 1 : 0;
  }

 protected:
  void on_enter(scene* in_scene) override { set_notice(in_scene->txt_notice()); }
  int next_scene(scene*) override { return game_event_mgr::instance().dispatch_scene_change() ? 1 : 0; }
};

}  // namespace

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<state_reset>();
    case enums::TALK: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_PETER_AS_2>>();
    case enums::AS_SHOW: return std::make_unique<state_as_show>();
    case enums::AS_IDLE: return std::make_unique<state_as_idle>();
    case enums::FADE: return std::make_unique<state_fade>();
    case enums::NOTICE: return std::make_unique<state_notice>();
    default: return nullptr;
  }
}

std::unique_ptr<model::model_spine> scene_story_peter_as_2::init_model(engine::game_object* in_obj) {
  if (in_obj == nullptr) return nullptr;
  auto model = std::make_unique<model::model_spine>();
  model->init(in_obj);
  return model;
}

bool scene_story_peter_as_2::init_internal() {
  open_frame();
  // The wrappers are built from the objects held at this moment, so set_objects has to come before
  // the set-up; an object given later would get no wrapper and play_as would return 0.
  model_peter_ = init_model(obj_peter_.get());
  model_as_ = init_model(obj_as_.get());
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(img_dark_.get(), false);
  util.set_visible_obj(txt_notice_.get(), false);
  record_talks({tutorial_enum::STORY_PETER_AS_2});
  return true;
}

void scene_story_peter_as_2::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

void scene_story_peter_as_2::dispose() {
  for (std::unique_ptr<model::model_spine>* model : {&model_peter_, &model_as_}) {
    // Either wrapper may be null when its object was missing. The reset leaves null behind, so a
    // second call skips this step and model_as() no longer hands out a disposed wrapper.
    if (*model) (*model)->dispose();
    model->reset();
  }
  scripted_scene::dispose();
}

void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  // The frame's handler, which would leave the scene at this point, is not called.
  if (in_is_skip || in_index != tutorial_enum::STORY_PETER_AS_2) return;
  if (auto* owner = dynamic_cast<scene_story_peter_as_2*>(scene_story_ingame()))
    owner->change_state(enums::AS_SHOW, enums::TALK);
}

}  // namespace ns_scene_story_peter_as_2
