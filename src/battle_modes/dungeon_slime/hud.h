#pragma once
// The slime dungeon's HUD: the frame's HUD with the list of rewards taken
// (one entry each); every reset empties it. No skip hint: there is no trip.
#include <string_view>

#include "battle/frame/hud_abstract.h"
#include "battle_modes/dungeon_boss/reward_list.h"
#include "engine/ref.h"

namespace ns_scene_dungeon_slime {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_slime.hud";

  void set_reward(ns_scene_dungeon_boss::reward_list* in_list) { reward_ = in_list; }
  void init() override;
  void reset() override;
  void reset_reward();
  ns_scene_dungeon_boss::reward_list* reward() const { return reward_.get(); }

 private:
  engine::ref<ns_scene_dungeon_boss::reward_list> reward_;
};

}  // namespace ns_scene_dungeon_slime
