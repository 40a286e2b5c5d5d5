/*
 * Runs a camera pan followed by one talk: RESET leads to CAMERA_MOVE, whose pan leads to TALK.
 * Nothing moves on from TALK by itself; the controller's talk-end handler asks for the scene
 * change.
 */
#include "stories/scenes/scene_story_moon.h"

#include "frame/game_event_mgr.h"
#include "stories/scenes/story_pan_state.h"
#include "stories/scenes/story_scene_states.h"

namespace ns_scene_story_moon {

using scene = scene_story_moon;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<frame::state_reset<scene, enums::CAMERA_MOVE>>();
    case enums::CAMERA_MOVE: return frame::make_pan_to_talk<scene, enums::CAMERA_MOVE, enums::TALK>();
    case enums::TALK: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_MOON>>();
    default: return nullptr;
  }
}

bool scene_story_moon::init_internal() {
  open_scene({tutorial_enum::STORY_MOON});
  return true;
}

void scene_story_moon::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

// Doesn't call the frame's handler. The tutorial index is compared, not the state, so a talk that
// ends early still leaves, while a skip or a missing scene returns before the dispatch.
void controller::onTutoEnd(tutorial_enum::index in_index, bool in_is_skip) {
  if (in_is_skip || in_index != tutorial_enum::STORY_MOON || scene_story_ingame() == nullptr) return;
  game_event_mgr::instance().dispatch_scene_change();
}

}  // namespace ns_scene_story_moon
