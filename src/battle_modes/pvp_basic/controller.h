#pragma once
// The arena's controller: the pattern's without the answer events (the
// results come 2 s after the banners), without a boss gauge and without the
// trip's key skip; its reward maker shows the soul-stone drop.
#include <string_view>

#include "battle_modes/pattern/mode_controller.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"

namespace ns_scene_pvp_basic {

class controller : public ns_battle_mode::mode_controller<scene_pvp_basic> {
 public:
  static constexpr std::string_view TAG = "ns_scene_pvp_basic.controller";

  void init() override;
  bool add_event() override { return controller_abstract::add_event(); }
  void onBossGaugeInit(ns_unit::unit*) override {}
  // The trip cannot be skipped.
  bool check_press_key() override { return false; }
};

}  // namespace ns_scene_pvp_basic
