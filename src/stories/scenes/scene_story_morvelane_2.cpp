/*
 * Plays a single talk: RESET goes straight to TALK, with no timed state between them. The end of
 * the talk is left to the frame's controller.
 */
#include "stories/scenes/scene_story_morvelane_2.h"

#include "stories/scenes/story_scene_states.h"

namespace ns_scene_story_cinema_morvelane_2 {

using scene = scene_story_morvelane_2;
using ns_tutorial::tutorial_enum;

// NONE, END and unknown numbers give null, so a state added to the enum also needs a case here.
std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<ns_scene_story_ingame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<ns_scene_story_ingame::state_reset<scene, enums::TALK>>();
    case enums::TALK: return std::make_unique<ns_scene_story_ingame::state_talk<scene, tutorial_enum::STORY_MORVELANE_2>>();
    default: return nullptr;
  }
}

bool scene_story_morvelane_2::init_internal() {
  open_scene({tutorial_enum::STORY_MORVELANE_2});
  return true;
}

void scene_story_morvelane_2::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

}  // namespace ns_scene_story_cinema_morvelane_2
