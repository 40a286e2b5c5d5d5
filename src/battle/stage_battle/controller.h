#pragma once
// The stage battle's controller: a win needs at least one enemy killed and
// records the clear time; the game start, the stage requests' answers and
// the card flip's end move the brain on; a key or touch skips the camera
// trip; each battle starts its tutorials; leaving for the world map sends
// the clears held for a batch and fetches goods, heroes and soldiers again.
#include <string_view>

#include "battle/frame/controller_abstract.h"

namespace ns_scene_game {

class scene_game;
class game_data;

class controller : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr std::string_view TAG = "scene.game.controller";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void onBossGaugeInit(ns_unit::unit* in_unit) override;
  void onGameStart() override;
  void onGameFail() override;
  // CLEAR when an enemy was killed (the clear time recorded first); a loss otherwise.
  bool set_clear() override;
  bool set_fail() override;
  int go_world_map() override;
  bool check_press_key() override;

  void onRewardCardHide();
  void onStageClearPacketReceive();
  void onStageFailPacketReceive();
  void onScrollManualStart() {}
  void onScrollManualEnd() {}

  // The battle tutorials, in order: game speed, auto skill, then the battle type's.
  void check_tuto();
  // The clear time kept from level 10 on; once the top level is cleared only a faster clear replaces it.
  bool check_save_clear_time();

  scene_game* scene_concrete() const;
  ns_scene_game::game_data* game_data_concrete() const;
  int current_state_type() const;

 private:
  bool change_state(int in_type, int in_check_type);
};

}  // namespace ns_scene_game
