#pragma once
// The login scene's brain: a state helper over the scene holding the sixteen
// start-up states, made once per login scene.
#include "frame/login_enums.h"
#include "frame/login_states.h"
#include "frame/state_machine.h"

namespace ns_scene_login {

class brain {
 public:
  // Registers one object per state type 0 to 15.
  explicit brain(scene_login* in_owner);

  // Forwards to the helper (see state_helper::change_state).
  int change_state(int in_type, int in_check_current_type) {
    return state_helper_.change_state(in_type, in_check_current_type);
  }
  void update_state(float in_time_elapsed) { state_helper_.update(in_time_elapsed); }

  int current_state_type() const { return state_helper_.current_type(); }
  int prev_state_type() const { return state_helper_.prev_type(); }
  login_state* current_state() const { return state_helper_.current_state(); }

 private:
  state_helper<scene_login> state_helper_;
};

}  // namespace ns_scene_login
