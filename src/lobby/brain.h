#pragma once
// The lobby's brain: the scene brain over the lobby with IDLE and CAMERA_MOVE.
#include <memory>

#include "frame/game_event_mgr.h"
#include "frame/scene_brain.h"
#include "lobby/lobby_enums.h"
#include "lobby/state_idle.h"
#include "ui/state_camera_move.h"

namespace ns_scene_lobby {

class scene_lobby;

class brain final : public scene_brain<scene_lobby, enums::END> {
 public:
  // Registers both states; nothing for a null scene.
  explicit brain(scene_lobby* in_owner) { init(in_owner); }

 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    switch (in_type) {
      case enums::IDLE: return std::make_unique<state_idle<scene_lobby>>();
      case enums::CAMERA_MOVE:
        return std::make_unique<ns_ui::state_camera_move<scene_lobby>>(
            [](scene_lobby*) { game_event_mgr::instance().dispatch_camera_move_complete(); });
      default: return nullptr;
    }
  }
};

}  // namespace ns_scene_lobby
