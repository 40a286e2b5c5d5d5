#pragma once
// The opening pan of a story scene: the lobby's pan state, whose end moves
// the scene from PAN to its first talk (only while PAN is current).
#include <memory>

#include "frame/state_machine.h"
#include "ui/state_camera_move.h"

namespace ns_scene_story_ingame {

template <class S, int PAN, int TALK>
std::unique_ptr<state<S>> make_pan_to_talk() {
  return std::make_unique<ns_ui::state_camera_move<S>>([](S* in_scene) { in_scene->change_state(TALK, PAN); });
}

}  // namespace ns_scene_story_ingame
