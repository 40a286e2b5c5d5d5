#pragma once
// The boss dungeon's HUD: the frame's HUD with the kill-drop list and the
// camera trip's skip hint; every reset empties the list and hides the hint.
#include <string_view>

#include "battle/frame/hud_abstract.h"
#include "battle/frame/press_key_help.h"
#include "battle_modes/dungeon_boss/reward_list.h"
#include "engine/ref.h"

namespace ns_scene_dungeon_boss {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.hud";

  void set_reward(reward_list* in_list) { reward_ = in_list; }
  void set_press_key_help(ns_scene_ingame::press_key_help* in_help) { press_key_help_ = in_help; }
  void init() override;
  void reset() override;
  void reset_reward();
  void reset_press_key_help();

  reward_list* reward() const { return reward_.get(); }

 private:
  engine::ref<reward_list> reward_;
  engine::ref<ns_scene_ingame::press_key_help> press_key_help_;
};

}  // namespace ns_scene_dungeon_boss
