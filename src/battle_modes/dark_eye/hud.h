#pragma once
// The dark eye's HUD: the frame's HUD with the camera trip's skip hint,
// hidden at every reset. There is no reward list: the time attack pays
// only through its result.
#include <string_view>

#include "battle/frame/hud_abstract.h"
#include "battle/frame/press_key_help.h"
#include "engine/ref.h"

namespace ns_scene_dark_eye {

class hud : public ns_scene_ingame::hud_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dark_eye.hud";

  void set_press_key_help(ns_scene_ingame::press_key_help* in_help) { press_key_help_ = in_help; }
  void init() override;
  void reset() override;
  void reset_press_key_help();

 private:
  engine::ref<ns_scene_ingame::press_key_help> press_key_help_;
};

}  // namespace ns_scene_dark_eye
