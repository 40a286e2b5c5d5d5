#pragma once
// The moves the scripted scenes share, generic over the scene (which offers
// scroll(), obj_units() and change_state(type, check)):
// - state_walk_reset: the reset of a scene whose group walks in: loading
//   screen and cover away, optionally the scene-long camera shake, the
//   scroll off with the camera at the left bound, the group half a unit left
//   of the view; NEXT after 1 s;
// - state_walk_in: the group walks to x 3 in 3.5 s, then NEXT;
// - state_walk_out: the group walks to 3.8 units right of the view in 2 s,
//   then the scene change (the frame's next_scene follows).
// Every move is linear in the scene's (scaled) time; y and z never change.
#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/game_event_mgr.h"
#include "stories/scenes/story_scene_states.h"
#include "ui/camera_mgr.h"
#include "ui/scroll.h"

namespace ns_scene_story_ingame {

inline constexpr float WALK_START_OFFSET = -0.5f;
inline constexpr float WALK_STOP_X = 3.0f;
inline constexpr float WALK_EXIT_OFFSET = 3.8f;
inline constexpr float WALK_RESET_TIME = 1.0f;
inline constexpr float WALK_IN_TIME = 3.5f;
inline constexpr float WALK_OUT_TIME = 2.0f;
// The scene-long tremble: small, and longer than any scene lasts.
inline constexpr float SCENE_SHAKE_AMOUNT = 0.05f;
inline constexpr float SCENE_SHAKE_TIME = 99999.0f;

// A linear move of the object's world x over the seconds; false without the object.
inline bool move_x(engine::game_object* in_obj, float in_x, float in_duration) {
  if (in_obj == nullptr) return false;
  engine::tween_params move;
  move.duration = in_duration;
  const engine::vec3 at = in_obj->position();
  return engine::tween_move(in_obj, {in_x, at.y, at.z}, move) > 0;
}

// The object's local scale x (a mirror with -1), y and z kept; false without it.
inline bool set_scale_x(engine::game_object* in_obj, float in_scale_x) {
  if (in_obj == nullptr) return false;
  const engine::vec3 scale = in_obj->local_scale();
  in_obj->set_local_scale({in_scale_x, scale.y, scale.z});
  return true;
}

// Refused (false) with effects off or in battery-saver mode.
inline bool shake_for_scene() { return ns_camera::camera_mgr::instance().shake(SCENE_SHAKE_AMOUNT, SCENE_SHAKE_TIME); }

template <class S, int NEXT, bool SHAKE>
class state_walk_reset final : public state_timed_to<S, NEXT> {
 public:
  state_walk_reset() : state_timed_to<S, NEXT>(WALK_RESET_TIME) {}

  // The player does not scroll during the scene; the camera starts at the left bound.
  static int init_scroll(ns_scroll::scroll* in_scroll) {
    if (in_scroll == nullptr) return 0;
    in_scroll->set_enabled(false);
    in_scroll->reset_camera_pos();
    return 1;
  }
  static int set_units(S* in_scene) {
    engine::game_object* units = in_scene->obj_units();
    const ns_scroll::scroll* scroll = in_scene->scroll();
    if (units == nullptr || scroll == nullptr) return 0;
    const engine::vec3 at = units->position();
    units->set_position({scroll->bound_left() + WALK_START_OFFSET, at.y, at.z});
    return 1;
  }

 protected:
  void on_enter(S* in_scene) override {
    hide_loading_cover();
    if constexpr (SHAKE) shake_for_scene();
    init_scroll(in_scene->scroll());
    set_units(in_scene);
  }
};

template <class S, int NEXT>
class state_walk_in final : public state_timed_to<S, NEXT> {
 public:
  state_walk_in() : state_timed_to<S, NEXT>(WALK_IN_TIME) {}

 protected:
  void on_enter(S* in_scene) override { move_x(in_scene->obj_units(), WALK_STOP_X, this->TOTAL_TIME); }
};

template <class S>
class state_walk_out final : public state_timed<S> {
 public:
  state_walk_out() : state_timed<S>(WALK_OUT_TIME) {}

 protected:
  void on_enter(S* in_scene) override {
    const ns_scroll::scroll* scroll = in_scene->scroll();
    if (scroll != nullptr) move_x(in_scene->obj_units(), scroll->camera_right() + WALK_EXIT_OFFSET, this->TOTAL_TIME);
  }
  int next_scene(S*) override { return game_event_mgr::instance().dispatch_scene_change() ? 1 : 0; }
};

}  // namespace ns_scene_story_ingame
