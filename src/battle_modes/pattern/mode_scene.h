#pragma once
// The scene root of a battle mode: makes the mode's brain, controller and
// battle UI, starts each battle from MAKE_ENEMY_TEAM (after a 0.5 s unscaled
// bridge on a restart) and passes state changes to the brain. The mode's
// scene derives from it with itself as `S` and adds its reset hook, its
// background and field, and the hooks of its states (mode_states.h).
#include <memory>
#include <string>
#include <string_view>

#include "battle/frame/scene_ingame_abstract.h"
#include "battle/frame/ui_scene.h"
#include "battle/stage_battle/state_bridge.h"
#include "battle_modes/pattern/mode_scene_parts.h"
#include "frame/custom_callback.h"
#include "frame/sound_mgr.h"
#include "frame/state_machine.h"
#include "frame/template_loader.h"

namespace ns_battle_mode {

template <class S, class Brain, class Controller, class GameData>
class mode_scene : public ns_scene_ingame::scene_ingame_abstract {
 public:
  void dispose() override {
    scene_ingame_abstract::dispose();
    dispose_ui_scene();
  }
  void set_state_after_reset(bool in_use_reset_time) override {
    if (in_use_reset_time) set_bridge_state(S::state_numbers::MAKE_ENEMY_TEAM, RESET_LOADING_DELAY, true);
    else change_state(S::state_numbers::MAKE_ENEMY_TEAM, -1);
  }
  bool dispose_boss_gauge() override { return ui_scene_ && ui_scene_->dispose_boss_gauge(); }
  bool dispose_ui_scene() {
    if (!ui_scene_) return false;
    ui_scene_->dispose();
    ui_scene_.reset();
    return true;
  }

  // Through the brain's state helper; false when refused or without a brain.
  bool change_state(int in_type, int in_check_type) {
    Brain* owner = brain_concrete();
    return owner != nullptr && owner->change_state(in_type, in_check_type) == 1;
  }
  state<S>* get_state(int in_type) const {
    const Brain* owner = brain_concrete();
    return owner != nullptr ? owner->get_state(in_type) : nullptr;
  }
  // Writes the bridge's next state, time and clock, then enters it unchecked.
  bool set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time) {
    auto* bridge = dynamic_cast<ns_scene_game::state_bridge<S>*>(get_state(S::state_numbers::BRIDGE));
    if (bridge == nullptr) return false;
    bridge->set_next_state(in_next_type);
    bridge->set_time(in_time);
    bridge->set_use_origin_time(in_use_origin_time);
    return change_state(S::state_numbers::BRIDGE, -1);
  }

  // Starts the load of the background (or field) template; the frame's
  // handler places it while the scene lives. False when it cannot start.
  bool load_part(std::string_view in_path, bool in_is_bg) {
    return load_scene_part(static_cast<S*>(this), in_path,
                           in_is_bg ? &ns_scene_ingame::scene_ingame_abstract::onBgLoadComplete
                                    : &ns_scene_ingame::scene_ingame_abstract::onFieldLoadComplete);
  }

  Brain* brain_concrete() const { return dynamic_cast<Brain*>(brain_.get()); }
  Controller* controller_concrete() const { return dynamic_cast<Controller*>(controller_.get()); }
  GameData* game_data_concrete() const {
    const Brain* owner = brain_concrete();
    return owner != nullptr ? owner->game_data_concrete() : nullptr;
  }
  ns_scene_ingame::ui_scene* ui_scene() const { return ui_scene_.get(); }

 protected:
  bool init_internal() override {
    S* self = static_cast<S*>(this);
    brain_ = ns_scene_ingame::brain_abstract::make<Brain>(self);
    controller_ = ns_scene_ingame::controller_abstract::make<Controller>(self);
    ui_scene_ = ns_custom::callback::make_custom_callback<ns_scene_ingame::ui_scene>(true);
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->play_bgm(S::MUSIC, -1, true);
    return true;
  }

  std::unique_ptr<ns_scene_ingame::ui_scene> ui_scene_;
};

}  // namespace ns_battle_mode
