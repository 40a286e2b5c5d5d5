#pragma once
// The slime dungeon's controller: the pattern's controller where READY
// follows RESET, a beaten enemy side is a clear with or without a kill, kills
// drop nothing and no key skips anything.
#include <memory>
#include <string_view>

#include "battle_modes/dungeon_slime/brain.h"
#include "battle_modes/dungeon_slime/util_reward.h"
#include "battle_modes/pattern/mode_controller.h"
#include "frame/game_info_mgr.h"

namespace ns_scene_dungeon_slime {

class controller : public ns_battle_mode::mode_controller<scene_dungeon_slime> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_slime.controller";

  void init() override {
    controller_abstract::init();
    util_reward_ = std::make_unique<ns_scene_dungeon_slime::util_reward>();
  }
  void onGameStart() override {
    if (scene_concrete() == nullptr) return;
    game_info_mgr::instance().set_is_pause(false);
    change_state(enums::READY, enums::RESET);
  }
  bool set_clear() override { return change_state(enums::CLEAR, -1); }
  bool check_press_key() override { return controller_abstract::check_press_key(); }
};

}  // namespace ns_scene_dungeon_slime
