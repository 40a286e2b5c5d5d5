#include "stories/scenes/scene_story_note_1.h"

#include "engine/tween.h"
#include "frame/game_event_mgr.h"
#include "stories/notes/story_note_enum.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/scenes/story_scene_states.h"
#include "ui/scroll.h"
#include "ui/tween_alpha.h"

namespace ns_scene_story_note_1 {

namespace {

using scene = scene_story_note_1;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

// Where the walk in starts (left of the field), ends, and how far right of
// the view the walk out goes.
constexpr float UNITS_START_OFFSET = -0.5f;
constexpr float UNITS_STOP_X = 3.0f;
constexpr float UNITS_EXIT_OFFSET = 3.8f;
constexpr float NOTE_RISE = 0.5f;

// A linear move of the object's x over the seconds; y and z stay.
bool move_x(engine::game_object* in_obj, float in_x, float in_duration) {
  if (in_obj == nullptr) return false;
  engine::tween_params move;
  move.duration = in_duration;
  const engine::vec3 at = in_obj->position();
  return engine::tween_move(in_obj, {in_x, at.y, at.z}, move) > 0;
}

class state_reset final : public frame::state_timed_to<scene, enums::MOVE_1> {
 public:
  state_reset() : state_timed_to(1.0f) {}

 protected:
  void on_enter(scene* in_scene) override {
    frame::hide_loading_cover();
    ns_scroll::scroll* scroll = in_scene->scroll();
    init_scroll(scroll);
    set_units(in_scene->obj_units(), scroll);
  }

 private:
  // The player does not scroll during the scene; the camera starts at the left bound.
  static bool init_scroll(ns_scroll::scroll* in_scroll) {
    if (in_scroll == nullptr) return false;
    in_scroll->set_enabled(false);
    return in_scroll->reset_camera_pos();
  }
  static bool set_units(engine::game_object* in_units, const ns_scroll::scroll* in_scroll) {
    if (in_units == nullptr || in_scroll == nullptr) return false;
    const engine::vec3 at = in_units->position();
    in_units->set_position({in_scroll->bound_left() + UNITS_START_OFFSET, at.y, at.z});
    return true;
  }
};

class state_move_1 final : public frame::state_timed_to<scene, enums::TALK_1> {
 public:
  state_move_1() : state_timed_to(3.5f) {}

 protected:
  void on_enter(scene* in_scene) override { move_x(in_scene->obj_units(), UNITS_STOP_X, TOTAL_TIME); }
};

class state_move_2 final : public frame::state_timed<scene> {
 public:
  state_move_2() : state_timed(2.0f) {}

 protected:
  void on_enter(scene* in_scene) override {
    const ns_scroll::scroll* scroll = in_scene->scroll();
    if (scroll != nullptr) move_x(in_scene->obj_units(), scroll->camera_right() + UNITS_EXIT_OFFSET, TOTAL_TIME);
  }
  // The frame's scene change leads to its next_scene.
  int next_scene(scene*) override { return game_event_mgr::instance().dispatch_scene_change() ? 1 : 0; }
};

class state_talk_1 final : public frame::state_idle<scene> {
 public:
  static constexpr float FADE_TIME = 1.0f;

  void enter(scene* in_scene) override {
    ns_tutorial::tutorial_mgr::instance().start(tutorial_enum::STORY_NOTE_1_1, true);
    set_note(in_scene->obj_note());
  }

 private:
  // The note fades out while it rises; both run in the tween library's time.
  static bool set_note(engine::game_object* in_note) {
    if (in_note == nullptr) return false;
    set_note_fade(in_note);
    return set_note_move(in_note);
  }
  static bool set_note_fade(engine::game_object* in_note) {
    auto* fade = in_note->get_component<tween_alpha>();
    if (fade == nullptr) return false;
    fade->set_loop_type(engine::tween_loop::none);
    fade->set_duration(FADE_TIME);
    fade->set_alpha_from(1.0f);
    fade->set_alpha_to(0.0f);
    fade->stop_tween();
    return fade->start_tween();
  }
  static bool set_note_move(engine::game_object* in_note) {
    engine::tween_params rise;
    rise.duration = FADE_TIME;
    const engine::vec3 at = in_note->position();
    return engine::tween_move(in_note, {at.x, at.y + NOTE_RISE, at.z}, rise) > 0;
  }
};

class state_note_view final : public frame::state_idle<scene> {
 public:
  // Shown only: the scene does not give the note.
  void enter(scene*) override {
    ns_story_note::story_note_mgr::instance().show_viewer(ns_story::story_enum::VARO,
                                                          ns_story_note::story_note_enum::INDEX10);
  }
};

}  // namespace

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<state_reset>();
    case enums::MOVE_1: return std::make_unique<state_move_1>();
    case enums::MOVE_2: return std::make_unique<state_move_2>();
    case enums::TALK_1: return std::make_unique<state_talk_1>();
    case enums::TALK_2: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_NOTE_1_2>>();
    case enums::NOTE_VIEW: return std::make_unique<state_note_view>();
    default: return nullptr;
  }
}

bool scene_story_note_1::init_internal() {
  open_scene({tutorial_enum::STORY_NOTE_1_1, tutorial_enum::STORY_NOTE_1_2});
  return true;
}

void scene_story_note_1::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

bool controller::add_event() {
  if (!controller_story_ingame::add_event()) return false;
  listen(ns_story_note::story_note_mgr::instance().event_viewer_hide, this, &controller::onStoryNoteViewerHide);
  return true;
}

void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  if (in_is_skip) {
    controller_story_ingame::onTutoEnd(in_index, in_is_skip);
    return;
  }
  scene_story_note_1* owner = scene_concrete();
  if (owner == nullptr) return;
  if (in_index == tutorial_enum::STORY_NOTE_1_1) owner->change_state(enums::NOTE_VIEW, enums::TALK_1);
  else if (in_index == tutorial_enum::STORY_NOTE_1_2) owner->change_state(enums::MOVE_2, enums::TALK_2);
}

void controller::onStoryNoteViewerHide() {
  if (scene_story_note_1* owner = scene_concrete()) owner->change_state(enums::TALK_2, enums::NOTE_VIEW);
}

scene_story_note_1* controller::scene_concrete() const { return dynamic_cast<scene_story_note_1*>(scene()); }

}  // namespace ns_scene_story_note_1
