#pragma once
// RESET, the slime dungeon's stand-in for the camera trip: it takes the
// loading screen away and starts READY on its first frame.
#include <string>

#include "battle_modes/pattern/mode_states.h"
#include "frame/loading_mgr.h"
#include "frame/state_machine.h"

namespace ns_scene_dungeon_slime {

template <class S>
class state_reset : public state<S> {
 public:
  static std::string tag() { return ns_battle_mode::state_tag<S>("state_reset"); }

  void enter(S* in_scene) override {
    if (in_scene == nullptr || in_scene->controller_concrete() == nullptr) return;
    loading_mgr& loading = loading_mgr::instance();
    loading.hide_loading(true);
    loading.hide_transition_tween(TRANSITION_FADE);
    loading.hide_indicator();
    did_next_scene_ = false;
  }
  void execute(S* in_scene, float) override { next_scene(in_scene); }
  void exit(S*) override {}
  void dispose() override {}

  // READY once; false without scene or after the first time.
  bool next_scene(S* in_scene) {
    if (in_scene == nullptr || did_next_scene_) return false;
    did_next_scene_ = true;
    return in_scene->change_state(S::state_numbers::READY, -1);
  }

 private:
  static constexpr float TRANSITION_FADE = 0.5f;
  bool did_next_scene_ = false;
};

}  // namespace ns_scene_dungeon_slime
