#pragma once
// The three make states: the enemy side, then my side, each built from its
// reserved list over as many frames as the 0.5 s item budget needs; then
// MAKE_ETC, which readies both sides and moves on to the camera trip after
// whatever is left of the restart's minimum loading time.
#include "battle/stage_battle/state_bridge.h"
#include "frame/shared_enums.h"
#include "frame/state_machine.h"

namespace ns_scene_game {

// The make step of one side; `NEXT` follows once its reserved list is made.
template <class S>
class state_make_team : public state<S> {
 public:
  state_make_team(ns_team::team_enum::team_type in_team, int in_type, int in_next_type)
      : team_(in_team), type_(in_type), next_type_(in_next_type) {}
  // Fills the side's reserved list; a list that can not be built leaves for the world map.
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S*) override {}
  void dispose() override {}

 private:
  ns_team::team_enum::team_type team_;
  int type_;
  int next_type_;
};

template <class S>
class state_make_enemy_team : public state_make_team<S> {
 public:
  state_make_enemy_team();
};

template <class S>
class state_make_my_team : public state_make_team<S> {
 public:
  state_make_my_team();
};

template <class S>
class state_make_etc : public state_on_enter<S> {
 public:
  void enter(S* in_scene) override;
};

}  // namespace ns_scene_game
