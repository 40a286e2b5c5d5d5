#pragma once
// The login scene's brain: the scene brain over the login scene with its
// sixteen start-up states, made once per login scene.
#include "frame/login_enums.h"
#include "frame/login_states.h"
#include "frame/scene_brain.h"

namespace ns_scene_login {

class brain final : public scene_brain<scene_login, enums::END> {
 public:
  // Registers one object per state type 0 to 15; nothing for a null scene.
  explicit brain(scene_login* in_owner) { init(in_owner); }

 protected:
  std::unique_ptr<login_state> make_state(int in_type) const override { return ns_scene_login::make_state(in_type); }
};

}  // namespace ns_scene_login
