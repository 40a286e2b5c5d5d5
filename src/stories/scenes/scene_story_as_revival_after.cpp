/*
 * Plays a pan, two talks and two walks in a fixed order: RESET, CAMERA_MOVE, TALK_1, NOEL_MOVE,
 * TALK_2, MOVE. The timed walks hand over by themselves through next_scene, while a talk waits for
 * the controller's onTutoEnd to move the brain on. The last walk dispatches the scene change,
 * which the base controller answers with its own next_scene.
 */
#include "stories/scenes/scene_story_as_revival_after.h"

#include "stories/scenes/story_pan_state.h"
#include "stories/scenes/story_walk_states.h"

namespace ns_scene_story_as_revival_after {

namespace {

using scene = scene_story_as_revival_after;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

class state_noel_move final : public frame::state_timed<scene> {
 public:
  state_noel_move() : state_timed(scene::NOEL_MOVE_TIME) {}

 protected:
  void on_enter(scene* in_scene) override {
    engine::game_object* noel = in_scene->obj_noel();
    // The tween gets the state's own TOTAL_TIME, 1 s from NOEL_MOVE_TIME, so the second talk opens
    // as the walk ends.
    frame::move_x(noel, scene::NOEL_X, TOTAL_TIME);
    frame::set_scale_x(noel, -1.0f);
  }
  // Names NOEL_MOVE as the state to leave, so the change is refused if the brain is elsewhere by
  // then.
  int next_scene(scene* in_scene) override { return in_scene->change_state(enums::TALK_2, enums::NOEL_MOVE); }
};

class state_move final : public frame::state_timed<scene> {
 public:
  state_move() : state_timed(scene::UNITS_MOVE_TIME) {}

 protected:
  void on_enter(scene* in_scene) override {
    // The units object carries the whole walk, while the turn is set on each listed member
    // separately.
    frame::move_x(in_scene->obj_units(), scene::UNITS_X, TOTAL_TIME);
    for (const engine::ref<engine::game_object>& member : in_scene->obj_units_list())
      frame::set_scale_x(member.get(), -1.0f);
  }
  int next_scene(scene*) override { return game_event_mgr::instance().dispatch_scene_change() ? 1 : 0; }
};

}  // namespace

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<frame::state_reset<scene, enums::CAMERA_MOVE>>();
    case enums::CAMERA_MOVE: return frame::make_pan_to_talk<scene, enums::CAMERA_MOVE, enums::TALK_1>();
    case enums::TALK_1: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_AS_REVIVAL_AFTER_1>>();
    case enums::TALK_2: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_AS_REVIVAL_AFTER_2>>();
    case enums::NOEL_MOVE: return std::make_unique<state_noel_move>();
    case enums::MOVE: return std::make_unique<state_move>();
    default: return nullptr;
  }
}

bool scene_story_as_revival_after::init_internal() {
  // Both talks are recorded before the first one plays, so a skip during it still leaves the
  // second recorded.
  open_scene({tutorial_enum::STORY_AS_REVIVAL_AFTER_1, tutorial_enum::STORY_AS_REVIVAL_AFTER_2});
  return true;
}

void scene_story_as_revival_after::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  // A skip has already gone through leave(), so no further walk may start.
  if (in_is_skip) return;
  auto* owner = dynamic_cast<scene_story_as_revival_after*>(scene_story_ingame());
  if (owner == nullptr) return;
  // A repeated end of the second talk finds the brain in MOVE, not TALK_2, and is refused.
  if (in_index == tutorial_enum::STORY_AS_REVIVAL_AFTER_2) owner->change_state(enums::MOVE, enums::TALK_2);
  else if (in_index == tutorial_enum::STORY_AS_REVIVAL_AFTER_1) owner->change_state(enums::NOEL_MOVE, enums::TALK_1);
}

}  // namespace ns_scene_story_as_revival_after
