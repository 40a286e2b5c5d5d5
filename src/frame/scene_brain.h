#pragma once
// The brain every scene runs its start-up or battle flow with: a state helper
// over the scene holding one state object per value 0 .. END-1 of the scene's
// own state enumeration, each registered under the type its factory made it
// for (a type the factory has no class for is left out, and the others keep
// their numbers). The derived brain supplies `make_state` and calls `init`
// from its constructor, where the override is already reachable.
//
// Every operation forwards to the state helper and answers 0, -1 or null
// when there is none (before `init`, or after `init` with no scene).
#include <memory>

#include "frame/state_machine.h"

template <class O, int END>
class scene_brain {
 public:
  using state_type = state<O>;

  virtual ~scene_brain() = default;
  scene_brain(const scene_brain&) = delete;
  scene_brain& operator=(const scene_brain&) = delete;

  // Nothing for a missing scene; else a new state helper over it, filled by
  // `init_state`.
  void init(O* in_scene) {
    if (in_scene == nullptr) return;
    state_helper_ = std::make_unique<state_helper<O>>(in_scene);
    init_state();
  }

  // Registers what `make_state` gives for every type from 0 to END-1 under
  // that type; null results are skipped.
  void init_state() {
    if (!state_helper_) return;
    for (int type = 0; type < END; ++type)
      if (std::unique_ptr<state_type> made = make_state(type)) state_helper_->add_state(type, std::move(made));
  }

  // One frame of the current state; 0 without a state helper.
  int update_state(float in_time_elapsed) { return state_helper_ ? state_helper_->update(in_time_elapsed) : 0; }
  // See state_helper::change_state; 0 without a state helper.
  int change_state(int in_type, int in_check_current_type = -1) {
    return state_helper_ ? state_helper_->change_state(in_type, in_check_current_type) : 0;
  }
  state_type* get_state(int in_type) const { return state_helper_ ? state_helper_->get_state(in_type) : nullptr; }

  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  int prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }
  state_type* current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }

 protected:
  scene_brain() = default;
  // The brain's factory: a new object of the class for the type, null for a
  // type outside the enumeration.
  virtual std::unique_ptr<state_type> make_state(int in_type) const = 0;
  state_helper<O>* helper() const { return state_helper_.get(); }

 private:
  std::unique_ptr<state_helper<O>> state_helper_;
};
