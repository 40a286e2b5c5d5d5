#pragma once
// The state kinds every scripted story scene shares, generic over the scene
// (which offers change_state(type, check)):
// - state_idle: does nothing;
// - state_reset: hides the loading screen and fades the transition cover,
//   then asks once for the scene's next state;
// - state_timed: counts the frame time it is given (scaled; the scene runs
//   no state while paused or while a talk plays) and at TOTAL_TIME calls its
//   next_scene once;
// - state_talk: starts the scene's talk tutorial, forced, so a replay plays
//   a talk already recorded.
#include "frame/loading_mgr.h"
#include "frame/state_machine.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_story_ingame {

inline constexpr float TRANSITION_HIDE_TIME = 1.5f;

template <class S>
class state_idle : public state<S> {
 public:
  void enter(S*) override {}
  void execute(S*, float) override {}
  void exit(S*) override {}
  void dispose() override {}
};

// Shows the scene: the loading screen and the transition cover go.
inline void hide_loading_cover() {
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(TRANSITION_HIDE_TIME);
}

template <class S, int NEXT>
class state_reset : public state<S> {
 public:
  void enter(S*) override {
    hide_loading_cover();
    did_next_scene_ = false;
  }
  void execute(S* in_scene, float) override {
    if (did_next_scene_) return;
    next_scene(in_scene);
  }
  void exit(S*) override {}
  void dispose() override {}
  // The once-only move to the next state.
  int next_scene(S* in_scene) {
    did_next_scene_ = true;
    return in_scene->change_state(NEXT, -1);
  }
  bool did_next_scene() const { return did_next_scene_; }

 private:
  bool did_next_scene_ = false;
};

template <class S>
class state_timed : public state<S> {
 public:
  explicit state_timed(float in_total_time) : TOTAL_TIME(in_total_time) {}

  void enter(S* in_scene) override {
    time_ = 0.0f;
    did_next_scene_ = false;
    on_enter(in_scene);
  }
  void execute(S* in_scene, float in_time_elapsed) override {
    if (did_next_scene_) return;
    time_ += in_time_elapsed;
    if (time_ < TOTAL_TIME) return;
    did_next_scene_ = true;
    next_scene(in_scene);
  }
  void exit(S*) override {}
  void dispose() override {}

  float time() const { return time_; }
  bool did_next_scene() const { return did_next_scene_; }

  const float TOTAL_TIME;

 protected:
  // The state's own entry, after the clock is cleared.
  virtual void on_enter(S*) {}
  // What follows the state, asked once.
  virtual int next_scene(S* in_scene) = 0;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

// A timed state followed by another state of the scene.
template <class S, int NEXT>
class state_timed_to : public state_timed<S> {
 public:
  using state_timed<S>::state_timed;

 protected:
  int next_scene(S* in_scene) override { return in_scene->change_state(NEXT, -1); }
};

template <class S, ns_tutorial::tutorial_enum::index TALK>
class state_talk : public state<S> {
 public:
  void enter(S*) override { ns_tutorial::tutorial_mgr::instance().start(TALK, true); }
  void execute(S*, float) override {}
  void exit(S*) override {}
  void dispose() override {}
};

}  // namespace ns_scene_story_ingame
