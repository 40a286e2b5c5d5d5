#pragma once
// The stage battle's HUD: the frame's HUD with the press-any-key help of the
// camera trip.
#include <string_view>

#include "battle/frame/hud_abstract.h"
#include "battle/frame/press_key_help.h"
#include "engine/ref.h"

namespace ns_scene_game {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.hud";

  void set_press_key_help(ns_scene_ingame::press_key_help* in_help) { press_key_help_ = in_help; }
  void init() override;
  void reset() override;

 private:
  engine::ref<ns_scene_ingame::press_key_help> press_key_help_;
};

}  // namespace ns_scene_game
