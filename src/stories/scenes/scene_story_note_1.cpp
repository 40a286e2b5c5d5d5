/*
 * Leads the figures through a walk in, a talk, a note viewer, a second talk and a walk out. The
 * walk states move on by themselves, but the talks and the viewer wait for the controller, which
 * turns their end events into state changes. Each such change names the state it must come from,
 * so the order of the steps is held there and not in the states.
 */
#include "stories/scenes/scene_story_note_1.h"

#include "engine/tween.h"
#include "stories/notes/story_note_enum.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/scenes/story_walk_states.h"
#include "ui/tween_alpha.h"

namespace ns_scene_story_note_1 {

namespace {

using scene = scene_story_note_1;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

constexpr float NOTE_RISE = 0.5f;

// Built on the idle state, so it has no timer or next state of its own; onTutoEnd moves the scene
// on when STORY_NOTE_1_1 ends.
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
    // The fade's result is dropped on purpose of order: a note without a fade component still
    // rises, and the move alone decides the return value.
    return set_note_move(in_note);
  }
  static bool set_note_fade(engine::game_object* in_note) {
    auto* fade = in_note->get_component<tween_alpha>();
    if (fade == nullptr) return false;
    fade->set_loop_type(engine::tween_loop::none);
    fade->set_duration(FADE_TIME);
    fade->set_alpha_from(1.0f);
    fade->set_alpha_to(0.0f);
    // Stopped before the start so that a fade already running gives way to one with the values set
    // above.
    fade->stop_tween();
    return fade->start_tween();
  }
  static bool set_note_move(engine::game_object* in_note) {
    engine::tween_params rise;
    rise.duration = FADE_TIME;
    const engine::vec3 at = in_note->position();
    // The target is relative to where the note lies now: from y = 1.0 it rises to 1.5. Entering
    // the state again would lift it further.
    return engine::tween_move(in_note, {at.x, at.y + NOTE_RISE, at.z}, rise) > 0;
  }
};

// Stays until the viewer's hide event reaches the controller; there is no time limit.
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
    case enums::RESET: return std::make_unique<frame::state_walk_reset<scene, enums::MOVE_1, false>>();
    case enums::MOVE_1: return std::make_unique<frame::state_walk_in<scene, enums::TALK_1>>();
    case enums::MOVE_2: return std::make_unique<frame::state_walk_out<scene>>();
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
  // The frame subscribes first; if that fails, the viewer's event is not listened to and the
  // failure is passed on.
  if (!controller_story_ingame::add_event()) return false;
  listen(ns_story_note::story_note_mgr::instance().event_viewer_hide, this, &controller::onStoryNoteViewerHide);
  return true;
}

void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  // Tested before the scene lookup and the index, so a skip of either talk goes to the frame and
  // never opens the note or starts the walk out.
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
  // Closing the viewer in another state, or a second close after TALK_2 has begun, changes
  // nothing.
  if (scene_story_note_1* owner = scene_concrete()) owner->change_state(enums::TALK_2, enums::NOTE_VIEW);
}

scene_story_note_1* controller::scene_concrete() const { return dynamic_cast<scene_story_note_1*>(scene()); }

}  // namespace ns_scene_story_note_1
