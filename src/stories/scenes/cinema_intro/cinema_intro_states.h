#pragma once
// The eight states of the intro's brain: the two make states build the sides
// from their reserved lists behind the loading screen (0.5 s of frame time of
// units a frame), MAKE_ETC readies them, CAMERA_TRIP sweeps the camera in
// unscaled seconds, READY deals the hand, BATTLE runs the timeline of field
// effects, talks and deaths in battle seconds (standing still during talks).
// Every change names the state it leaves, so a late request is refused.
#include <cstdint>

#include "engine/ref.h"
#include "frame/shared_enums.h"
#include "frame/state_machine.h"
#include "ui/scroll.h"

namespace ns_team {
class team_base;
}

namespace ns_scene_story_cinema_intro {

class scene_story_cinema_intro;
using intro_state = state<scene_story_cinema_intro>;

// One make frame: units from the end of the side's reserved list until the
// frame times of those made pass the budget. A record that makes no unit is
// reported by the side and making goes on. 0 once the list is empty (or
// without a side), 1 when the budget ran out first.
int make_item(ns_team::team_base* io_side, float in_frame_time);
ns_team::team_base* side(ns_team::team_enum::team_type in_team);

class state_make_enemy_team final : public intro_state {
 public:
  struct line_up_entry {
    int32_t monster;
    int32_t count;
  };
  // In order of reservation; the list is made from its end, GUESDE first.
  static constexpr line_up_entry LINE_UP[] = {{27, 10}, {44, 10}, {37, 10}, {61, 10}, {39, 10}, {53, 1}, {62, 10},
                                              {26, 10}, {56, 1},  {10, 10}, {25, 10}, {3, 10},  {54, 1}};
  static constexpr int32_t MONSTER_LV = 10;

  void enter(scene_story_cinema_intro* in_scene) override;
  void execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) override;
  void exit(scene_story_cinema_intro*) override {}
  void dispose() override {}

  static int make_monster();
  // Refused for a level below 1, a missing side or index -1; the count reserved.
  static int make_monster_internal(ns_team::team_base* io_side, int32_t in_monster, int32_t in_lv, int32_t in_count);
};

class state_make_my_team final : public intro_state {
 public:
  void enter(scene_story_cinema_intro* in_scene) override;
  void execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) override;
  void exit(scene_story_cinema_intro*) override {}
  void dispose() override {}
};

class state_make_etc final : public intro_state {
 public:
  void enter(scene_story_cinema_intro* in_scene) override;
  void execute(scene_story_cinema_intro*, float) override {}
  void exit(scene_story_cinema_intro*) override {}
  void dispose() override {}
  static int reset_team(ns_team::team_enum::team_type in_team, bool in_is_make_monster_card);
};

class state_camera_trip final : public intro_state {
 public:
  static constexpr float MOVE_RIGHT_TIME = 5.0f;
  static constexpr float MOVE_LEFT_TIME = 2.0f;
  static constexpr float READY_RIGHT_TIME = 2.0f;
  static constexpr float READY_LEFT_TIME = 1.0f;
  // The talks place the camera relative to this far left of the right end.
  static constexpr float CAMERA_POS_FROM_RIGHT = 4.0f;
  enum step : int { NONE = 0, READY_RIGHT = 1, MOVE_RIGHT = 2, READY_LEFT = 3, MOVE_LEFT = 4, COMPLETE = 5, COMPLETE_DISPATCH = 6 };

  void enter(scene_story_cinema_intro* in_scene) override;
  void execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) override;
  void exit(scene_story_cinema_intro*) override { reset_scroll(); }
  void dispose() override { scroll_ = nullptr; }

  int init_scroll(ns_scroll::scroll* in_scroll);
  int reset_scroll();
  int update_step();
  int move_right();
  int move_left();
  step current_step() const { return current_step_; }

 private:
  void set_step(step in_step, float in_target_time) {
    current_step_ = in_step;
    target_time_ = in_target_time;
  }
  engine::ref<ns_scroll::scroll> scroll_;
  step current_step_ = NONE;
  float time_ = 0.0f;
  float target_time_ = -1.0f;
};

class state_ready final : public intro_state {
 public:
  static constexpr float TOTAL_TIME = 0.7f;
  void enter(scene_story_cinema_intro* in_scene) override;
  void execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) override;
  void exit(scene_story_cinema_intro*) override {}
  void dispose() override {}
  static int make_card();
  float time() const { return time_; }

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

class state_battle final : public intro_state {
 public:
  static constexpr float TIME_FIELD_FALL = 10.0f;
  static constexpr float TIME_CINEMA_INTRO_2 = 11.0f;
  static constexpr float TIME_CINEMA_INTRO_3 = 16.0f;
  static constexpr float TIME_MY_MONSTER_DEAD = 19.0f;
  static constexpr float TIME_CINEMA_INTRO_4 = 19.5f;
  static constexpr float FIELD_SHAKE = 0.1f;
  static constexpr int32_t FIELD_FALL_PIECE = 2;
  static constexpr float EARTHQUAKE_VOLUME = 2.0f;

  void enter(scene_story_cinema_intro* in_scene) override;
  // The side update, then (outside talks) the clock and the timeline: each
  // threshold fires once, in order, at most one a frame; one reached in a
  // frame that fired another fires on a following frame.
  void execute(scene_story_cinema_intro* in_scene, float in_time_elapsed) override;
  void exit(scene_story_cinema_intro*) override;
  void dispose() override {}
  // Every living monster my side has summoned dies; 0 without units.
  static int my_monster_dead();
  float time() const { return time_; }
  int32_t fired_count() const { return next_threshold_; }

 private:
  void fire(int32_t in_threshold);
  float time_ = 0.0f;
  float prev_time_ = 0.0f;
  int32_t next_threshold_ = 0;
};

}  // namespace ns_scene_story_cinema_intro
