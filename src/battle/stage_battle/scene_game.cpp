/*
 * Ties the stage battle together: init_internal makes the brain, controller and battle UI, reset
 * fits the scene to the last played stage, and set_state_after_reset sends the brain into its
 * first state. State changes go through the brain, and the concrete accessors answer null when it
 * or the controller is missing, which the state methods here turn into false or null. dispose
 * undoes the keep-alive and the UI that init_internal set up.
 */
#include "battle/stage_battle/scene_game.h"

#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/controller.h"
#include "battle/stage_battle/game_data.h"
#include "battle/stage_battle/state_bridge.h"
#include "frame/custom_callback.h"
#include "frame/sound_mgr.h"
#include "frame/template_loader.h"
#include "goods/text_fill.h"
#include "world_map/map_mgr.h"
#include "world_map/offline_mode_mgr.h"

namespace ns_scene_game {

bool scene_game::init_internal() {
  brain_ = ns_scene_ingame::brain_abstract::make<ns_scene_game::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_game::controller>(this);
  ui_scene_ = ns_custom::callback::make_custom_callback<ns_scene_ingame::ui_scene>(true);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_bgm(ns_sound::sound_enum::group_type::GAME, -1, false);
  ns_offline_mode::offline_mode_mgr::instance().start_keep_alive();
  return true;
}

bool scene_game::reset(bool in_use_reset_time) {
  const map::map_mgr& maps = map::map_mgr::instance();
  const map::stage_data_ptr stage = maps.last_played_stage_data();
  // Leaves before anything is changed, so the battle type, background and field stay as they were.
  if (!stage) return false;
  set_battle_type(static_cast<int>(stage->battle_type()));
  // Neither result is read, since false can also mean that the index hasn't changed, as on a
  // restart of the same stage.
  refresh_bg(maps.get_bg_index(stage.get()));
  refresh_field(maps.get_field_index(stage.get()));
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_game::refresh_bg(int in_index) {
  // The same index keeps the background already there; a new one is stored before the old part is
  // disposed of and the load begins.
  if (in_index == bg_index_) return false;
  bg_index_ = in_index;
  dispose_bg();
  return load_part(PATH_BG, in_index, &scene_ingame_abstract::onBgLoadComplete);
}

bool scene_game::refresh_field(int in_index) {
  if (in_index == field_index_) return false;
  field_index_ = in_index;
  dispose_field();
  return load_part(PATH_FIELD, in_index, &scene_ingame_abstract::onFieldLoadComplete);
}

bool scene_game::load_part(std::string_view in_pattern, int in_index, load_handler in_on_complete) {
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (loader == nullptr) return false;
  // The load may finish after the scene is gone, so the callback keeps a ref and asks it for the
  // scene again instead of capturing this.
  const engine::ref<scene_game> self(this);
  auto on_complete = [self, in_on_complete](const std::string& in_path, const ns_factory::object_template& in_template,
                                            const logic::enums::obj_list& in_list) {
    if (scene_game* scene = self.get()) (scene->*in_on_complete)(in_path, in_template, in_list);
  };
  // Index 7 with PATH_BG asks for prefab/background/game/real/bg/7.
  const std::string path = ns_goods::filled_text(std::string(in_pattern), std::to_string(in_index));
  return loader->load(path, std::move(on_complete), nullptr, {}) == 1;
}

void scene_game::set_state_after_reset(bool in_use_reset_time) {
  if (in_use_reset_time) {
    set_bridge_state(enums::MAKE_ENEMY_TEAM, RESET_LOADING_DELAY, true);
    return;
  }
  change_state(enums::MAKE_ENEMY_TEAM, -1);
}

bool scene_game::dispose_boss_gauge() { return ui_scene_ && ui_scene_->dispose_boss_gauge(); }

bool scene_game::change_state(int in_type, int in_check_type) {
  ns_scene_game::brain* owner = brain_concrete();
  return owner != nullptr && owner->change_state(in_type, in_check_type) == 1;
}

state<scene_game>* scene_game::get_state(int in_type) const {
  const ns_scene_game::brain* owner = brain_concrete();
  return owner != nullptr ? owner->get_state(in_type) : nullptr;
}

bool scene_game::set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time) {
  // The cast yields null both without a brain and for a state of another type. The bridge gets its
  // values before change_state, so they are in place when it is entered.
  auto* bridge = dynamic_cast<state_bridge<scene_game>*>(get_state(enums::BRIDGE));
  if (bridge == nullptr) return false;
  bridge->set_next_state(in_next_type);
  bridge->set_time(in_time);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(enums::BRIDGE, -1);
}

ns_scene_game::brain* scene_game::brain_concrete() const { return dynamic_cast<ns_scene_game::brain*>(brain_.get()); }

ns_scene_game::controller* scene_game::controller_concrete() const {
  return dynamic_cast<ns_scene_game::controller*>(controller_.get());
}

ns_scene_game::game_data* scene_game::game_data_concrete() const {
  const ns_scene_game::brain* owner = brain_concrete();
  return owner != nullptr ? owner->game_data_concrete() : nullptr;
}

void scene_game::dispose() {
  // ui_scene_ is still set while the base disposes, so dispose_boss_gauge can reach the UI until
  // the reset below; after that a second dispose skips the UI.
  scene_ingame_abstract::dispose();
  ns_offline_mode::offline_mode_mgr::instance().stop_keep_alive();
  if (ui_scene_) {
    ui_scene_->dispose();
    ui_scene_.reset();
  }
}

}  // namespace ns_scene_game
