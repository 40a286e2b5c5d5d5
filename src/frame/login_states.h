#pragma once
// The sixteen start-up states of the login brain. Each starts one step when
// entered (a local load, a request through the session's link, a popup, or
// the final scene change), reports progress with the hub's
// `loading_progress`, and finishes by raising a completion event: the local
// states themselves, the server states through the session. Every state
// raises the hub's `debug` with its enumeration name on entry and does
// nothing for a null owner. One object per state lives as long as its brain
// and is reused on every entry, so `enter` resets what the state uses.
#include <memory>

#include "frame/login_enums.h"
#include "frame/state_machine.h"

namespace ns_scene_login {

class scene_login;
using login_state = state<scene_login>;

// Makes the state object of a type; null for numbers outside 0..15.
std::unique_ptr<login_state> make_state(int in_type);

// The common case: nothing to undo on exit and nothing to release.
class login_state_base : public login_state {
 public:
  void exit(scene_login*) override {}
  void dispose() override {}
};

// A state that walks its work one step per frame from `current_index_`.
class stepped_login_state : public login_state_base {
 protected:
  int current_index_ = -1;
};

// The bodies, visible for tests of single states.
class state_save_data_load final : public login_state_base {
 public:
  static constexpr float WAIT_RETURNING_PLAYER = 0.3f;
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  float total_time_ = 0.0f;
  bool did_dispatch_ = false;
};

class state_sound_load final : public stepped_login_state {
 public:
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;
  void exit(scene_login* s) override;
};

class state_data_load final : public stepped_login_state {
 public:
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;
};

class state_resource_load final : public stepped_login_state {
 public:
  // Steps with atlases; the step after them raises the completion.
  static constexpr int ATLAS_STEP_COUNT = 12;
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;
};

class state_platform_login final : public login_state_base {
 public:
  static constexpr float MAX_TIME = 60.0f;
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;
  void exit(scene_login* s) override;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

class state_enter_game final : public stepped_login_state {
 public:
  void enter(scene_login* s) override;
  void execute(scene_login* s, float in_time_elapsed) override;

 private:
  void change_to_first_scene();
};

}  // namespace ns_scene_login
