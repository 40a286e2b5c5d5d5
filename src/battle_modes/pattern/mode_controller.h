#pragma once
// The controller of a battle mode: the frame's controller with the pattern's
// state changes. The game start (raised by the camera trip) leads to READY,
// the result answers to the result states (guarded by CLEAR and FAIL), a
// clear needs at least one kill, and a key, mouse button or touch skips the
// camera trip. The mode's controller derives from it and adds its reward
// maker and kill drops.
#include "battle/frame/controller_abstract.h"
#include "battle/frame/ui_scene.h"
#include "battle_modes/pattern/mode_states.h"
#include "engine/input.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"

namespace ns_battle_mode {

template <class S>
class mode_controller : public ns_scene_ingame::controller_abstract {
  using numbers = typename S::state_numbers;

 public:
  bool add_event() override {
    if (!controller_abstract::add_event()) return false;
    game_event_mgr& hub = game_event_mgr::instance();
    listen(hub.event_stage_clear_packet_receive, this, &mode_controller::onStageClearPacketReceive);
    listen(hub.event_stage_fail_packet_receive, this, &mode_controller::onStageFailPacketReceive);
    return true;
  }
  bool remove_event() override { return controller_abstract::remove_event(); }

  void onBossGaugeInit(ns_unit::unit* in_unit) override {
    S* scene = scene_concrete();
    ns_scene_ingame::ui_scene* ui = scene != nullptr ? scene->ui_scene() : nullptr;
    if (ui != nullptr) ui->set_boss_gauge_unit(in_unit, scene->prefab_boss_gauge());
  }
  void onGameStart() override {
    if (scene_concrete() == nullptr) return;
    game_info_mgr::instance().set_is_pause(false);
    change_state(numbers::READY, numbers::CAMERA_TRIP);
  }
  void onGameFail() override { change_state(numbers::FAIL, -1); }
  // A beaten enemy side without a single kill counts as a loss.
  bool set_clear() override {
    if (scene_concrete() == nullptr) return false;
    if (enemy_kill_count_ > 0) return change_state(numbers::CLEAR, -1);
    set_fail();
    return false;
  }
  bool set_fail() override { return change_state(numbers::FAIL, -1); }
  bool check_press_key() override {
    if (battle_mgr::instance().is_sleep_mode() || current_state_type() != numbers::CAMERA_TRIP) return false;
    if (!engine::input::any_key_down()) return false;
    // Every pattern mode's trip is the stage battle's; a mode whose trip no
    // key shortens says so in its controller, and a trip that completes at
    // once (the tower's) refuses the skip itself.
    auto* trip = dynamic_cast<ns_scene_game::state_camera_trip<S>*>(scene_concrete()->get_state(numbers::CAMERA_TRIP));
    return trip != nullptr && trip->set_complete();
  }

  void onStageClearPacketReceive() { change_state(numbers::CLEAR_RESULT, numbers::CLEAR); }
  void onStageFailPacketReceive() { change_state(numbers::FAIL_RESULT, numbers::FAIL); }

  S* scene_concrete() const { return dynamic_cast<S*>(scene_); }
  auto* game_data_concrete() const {
    const S* scene = scene_concrete();
    return scene != nullptr ? scene->game_data_concrete() : nullptr;
  }
  int current_state_type() const {
    const S* scene = scene_concrete();
    const auto* owner = scene != nullptr ? scene->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : -1;
  }

 protected:
  bool change_state(int in_type, int in_check_type) {
    S* scene = scene_concrete();
    return scene != nullptr && scene->change_state(in_type, in_check_type);
  }
};

}  // namespace ns_battle_mode
