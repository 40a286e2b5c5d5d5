#pragma once
// The root of every battle scene. It waits for the scene switch to settle,
// lets the derived scene make its brain and controller, resets every
// battle-wide service before a battle starts, and drives the brain once a
// frame with the scaled frame time. It holds no rule of any mode.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/frame/brain_abstract.h"
#include "battle/frame/controller_abstract.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/logic_enums.h"
#include "frame/scene_abstract.h"
#include "frame/team_abstract.h"
#include "frame/template_loader.h"
#include "ui/scroll.h"

namespace ns_scene_ingame {

class scene_ingame_abstract : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "scene_ingame";
  static constexpr float MIN_RESET_TIME = 1.5f;
  static constexpr float RESET_LOADING_DELAY = 0.5f;
  // What wait_delay answers when no reset with loading screen is pending.
  static constexpr float NOT_TIMED_DELAY = -1.0e9f;

  // Unsubscribes, destroys background and field, disposes the controller and the
  // battle-wide pools; runs when the root object is destroyed.
  void dispose() override;
  virtual bool update_game(float in_time_elapsed, bool in_need_update_cooltime);
  virtual bool reset(bool in_use_reset_time);
  virtual void set_state_after_reset(bool in_use_reset_time) = 0;
  virtual bool dispose_boss_gauge() = 0;

  bool update_team(ns_team::team_abstract* in_team, float in_time_elapsed, bool in_need_update_cooltime);
  bool reset_controller();
  // DEFENSE 0, OFFENSE 1, VS 2; anything else is refused.
  bool set_battle_type(int in_battle_type);
  bool set_visible_menu(bool in_is_visible);
  // The part of MIN_RESET_TIME since the last reset with loading screen not
  // yet spent (negative otherwise); forgets that reset.
  float wait_delay();

  void onBgLoadComplete(const std::string& in_path, const ns_factory::object_template& in_template,
                        const logic::enums::obj_list& in_obj_list);
  void onFieldLoadComplete(const std::string& in_path, const ns_factory::object_template& in_template,
                           const logic::enums::obj_list& in_obj_list);
  bool dispose_bg();
  bool dispose_field();

  brain_abstract* brain() const { return brain_.get(); }
  controller_abstract* controller() const { return controller_.get(); }
  game_data_abstract* game_data() const { return brain_ ? brain_->game_data() : nullptr; }
  const std::string& prefab_boss_gauge() const { return prefab_boss_gauge_; }
  ns_scroll::scroll* scroll() const;
  float fps_delta_time() const { return fps_delta_time_; }

  // The scene's references, set by the scene's builder.
  void set_prefab_boss_gauge(std::string in_path) { prefab_boss_gauge_ = std::move(in_path); }
  void set_menu(engine::game_object* in_menu) { menu_ = in_menu; }
  void set_bg_transform(engine::game_object* in_parent) { bg_transform_ = in_parent; }
  void set_field_transform(engine::game_object* in_parent) { field_transform_ = in_parent; }

 protected:
  void awake() override;
  void update() override;
  // The derived scene makes its brain, controller and ui_scene, and starts its music and timers.
  virtual bool init_internal() = 0;

  std::string prefab_boss_gauge_;
  engine::ref<engine::game_object> menu_;
  engine::ref<engine::game_object> bg_transform_;
  engine::ref<engine::game_object> field_transform_;
  std::unique_ptr<brain_abstract> brain_;
  std::unique_ptr<controller_abstract> controller_;
  engine::ref<engine::game_object> field_;
  int32_t field_index_ = -1;
  engine::ref<engine::game_object> bg_;
  int32_t bg_index_ = -1;
  float fps_delta_time_ = 0.0f;
  float reset_start_time_ = 0.0f;
  bool is_reset_timed_ = false;

 private:
  engine::routine init();
  void check_parts() const;
  void reset_battle_services();
  void show_reset_loading(bool in_use_reset_time);
  static bool dispose_child(engine::ref<engine::game_object>& io_child);
  static bool replace_child(engine::ref<engine::game_object>& io_current, const engine::ref<engine::game_object>& in_parent,
                            const ns_factory::object_template& in_template);

  engine::ref<ns_scroll::scroll> scroll_;
};

}  // namespace ns_scene_ingame
