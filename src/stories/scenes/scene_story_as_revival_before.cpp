/*
 * Runs a walk in, one talk and a walk out, built from the shared walk and talk states. The walk in
 * carries its next state as a template argument, while the talk needs the controller to move the
 * brain from TALK to MOVE_2.
 */
#include "stories/scenes/scene_story_as_revival_before.h"

#include "stories/scenes/story_walk_states.h"

namespace ns_scene_story_as_revival_before {

using scene = scene_story_as_revival_before;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<frame::state_walk_reset<scene, enums::MOVE_1, true>>();
    case enums::MOVE_1: return std::make_unique<frame::state_walk_in<scene, enums::TALK>>();
    // Takes no next state, since the scene ends with this walk.
    case enums::MOVE_2: return std::make_unique<frame::state_walk_out<scene>>();
    case enums::TALK: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_AS_REVIVAL_BEFORE>>();
    default: return nullptr;
  }
}

bool scene_story_as_revival_before::init_internal() {
  open_scene({tutorial_enum::STORY_AS_REVIVAL_BEFORE});
  return true;
}

void scene_story_as_revival_before::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  // Replacing the base handler keeps a finished talk from calling next_scene before the walk out;
  // a skip has already left through leave().
  if (in_is_skip || in_index != tutorial_enum::STORY_AS_REVIVAL_BEFORE) return;
  if (auto* owner = dynamic_cast<scene_story_as_revival_before*>(scene_story_ingame()))
    owner->change_state(enums::MOVE_2, enums::TALK);
}

}  // namespace ns_scene_story_as_revival_before
