/*
 * Takes a battle scene from waking to disposal. Waking starts a routine that waits out the scene
 * switch, refreshes the camera services, lets the derived scene build its brain and controller,
 * and then resets the battle. From then on update() measures the frame rate and hands the frame
 * time to the brain, unless the game is paused. The controller serves as the sign that the battle
 * is alive: without it update(), update_game() and reset() do nothing, which holds before
 * init_internal() and again after dispose().
 */
#include "battle/frame/scene_ingame_abstract.h"

#include <cmath>

#include "abilities/battle_stat_info_mgr.h"
#include "abilities/tactics_info_mgr.h"
#include "battle/frame/battle_frame_links.h"
#include "battle/frame/menu_bar.h"
#include "combat/bullet_mgr.h"
#include "combat/effect_mgr.h"
#include "combat/equipment_sub_list.h"
#include "combat/particle_mgr.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/log_mgr.h"
#include "frame/round_half_even.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "network/session.h"
#include "ui/camera_mgr.h"
#include "ui/scroll.h"
#include "ui/ui_raycast_mgr.h"
#include "units/buff_pool.h"
#include "units/unit_mgr.h"
#include "units/unit_pool.h"
#include "units/world_rect_mgr.h"

namespace ns_scene_ingame {

namespace {

float realtime() { return static_cast<float>(engine::realtime_since_startup()); }

// The sides' roles for a stage battle type DEFENSE 0, OFFENSE 1, VS 2.
struct side_roles {
  side_role::value my;
  side_role::value enemy;
};
// Indexed directly by battle type, so the order of the rows must follow the numbers;
// set_battle_type checks the range first. Type 0 gives my side DEFENSE and the enemy OFFENSE.
constexpr side_roles ROLES[] = {{side_role::DEFENSE, side_role::OFFENSE},
                                {side_role::OFFENSE, side_role::DEFENSE},
                                {side_role::OFFENSE, side_role::OFFENSE}};

}  // namespace

void scene_ingame_abstract::awake() {
  scroll_ = get_component<ns_scroll::scroll>();
  start_routine(init());
}

ns_scroll::scroll* scene_ingame_abstract::scroll() const { return scroll_.get(); }

// The order matters: init_internal() has to make the brain and the controller before reset(),
// which returns false without them. The camera services are renewed a frame earlier, so the
// derived scene builds on their new state.
engine::routine scene_ingame_abstract::init() {
  float delay = 0.0f;
  // Without a scene manager the delay stays 0 and only the two frames are waited.
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) delay = scenes->wait_delay();
  if (delay > 0.0f) co_await engine::wait_seconds_realtime(delay);
  check_parts();
  co_await engine::next_frame();
  loading_mgr::instance().refresh_camera();
  ns_raycast::ui_raycast_mgr::instance().reset();
  logic::world_rect_mgr::instance().re_init();
  ns_camera::camera_mgr::instance().re_init();
  co_await engine::next_frame();
  init_internal();
  check_exception();
  game_event_mgr::instance().dispatch_move_tween_start(false, true);
  reset(false);
}

// Only reports: the scene starts all the same, and the methods that use these parts return false
// when one is missing.
void scene_ingame_abstract::check_parts() const {
  const log_mgr& log = log_mgr::instance();
  if (!menu_) log.log_error(TAG, "menu");
  if (!bg_transform_) log.log_error(TAG, "bg_transform");
  if (!field_transform_) log.log_error(TAG, "field_transform");
}

void scene_ingame_abstract::update() {
  if (!brain_ || !controller_) return;
  const float time_elapsed = game_mgr::instance().time_elapsed();
  // Frames without game time end here, before the average, so a stopped game neither prints a rate
  // nor shifts it.
  if (time_elapsed <= 0.0f) return;
  // Each frame closes a tenth of the gap. From 0.020 s, a frame of 0.030 s moves the average to
  // 0.021 s, printed as 48.
  fps_delta_time_ += (engine::unscaled_delta_time() - fps_delta_time_) * 0.1f;
  if (fps_delta_time_ > 0.0f)
    game_event_mgr::instance().dispatch_fps_print(number_round::round_half_even_int(1.0f / fps_delta_time_));
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_pause_but_time_passed()) return;
  // Reached in the frame that sets the pause, whose elapsed time is still above 0: a running
  // camera tween is stopped and the brain is left out.
  if (info.is_pause()) {
    ns_camera::camera_mgr::instance().stop_tween();
    return;
  }
  brain_->update_state(time_elapsed);
  // The brain may have ended the scene's battle parts this frame.
  if (controller_) controller_->check_press_key();
}

// My team moves before the enemy in each frame. A missing team is skipped and the answer is still
// true; false means that there is no controller.
bool scene_ingame_abstract::update_game(float in_time_elapsed, bool in_need_update_cooltime) {
  if (!controller_) return false;
  const battle_mgr& battle = battle_mgr::instance();
  if (ns_team::team_abstract* my = battle.my_team()) my->update(in_time_elapsed, in_need_update_cooltime);
  if (ns_team::team_abstract* enemy = battle.enemy_team()) enemy->update(in_time_elapsed, in_need_update_cooltime);
  return true;
}

bool scene_ingame_abstract::update_team(ns_team::team_abstract* in_team, float in_time_elapsed,
                                        bool in_need_update_cooltime) {
  if (in_team == nullptr) return false;
  in_team->update(in_time_elapsed, in_need_update_cooltime);
  return true;
}

// The checks come first, so a refused reset leaves the battle data, teams and services as they
// were. After them the old battle is cleared, and the derived scene chooses the next state last,
// when everything is back at its start.
bool scene_ingame_abstract::reset(bool in_use_reset_time) {
  if (!controller_) return false;
  if (ns_network::session::instance().need_relogin()) {
    game_mgr::instance().relogin();
    return false;
  }
  // An error held through the last battle is told before the next one starts.
  if (ns_network::session::instance().tell_held_error()) return false;
  // Null when there is no brain, as the data belongs to it.
  game_data_abstract* data = game_data();
  if (data == nullptr) return false;
  data->reset();
  ns_unit::hero::hero_info_mgr_my::instance().reset_prev_exp();
  ns_unit::soldier::soldier_info_mgr_my::instance().reset_prev_exp();
  game_info_mgr::instance().set_is_scroll_enable(false);
  battle_mgr::instance().set_dead_all_team(ns_team::team_enum::NONE);
  ns_unit::unit_mgr::instance().set_need_check_tuto_after_attack(true);
  set_visible_menu(false);
  // Without a reward helper the controller is not reset, the same rule as in reset_controller();
  // the rest of the reset still runs.
  if (controller_->util_reward() != nullptr) controller_->reset();
  dispose_boss_gauge();
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_goods_visible(false);
  hub.dispatch_game_state_set(game_enum::INTRO);
  reset_battle_services();
  if (ns_scroll::scroll* camera = scroll_.get()) camera->reset_camera_pos();
  // Must come before set_state_after_reset(), so that the start time is already stamped if the
  // derived scene asks for wait_delay() there.
  show_reset_loading(in_use_reset_time);
  set_state_after_reset(in_use_reset_time);
  return true;
}

void scene_ingame_abstract::reset_battle_services() {
  ns_bullet::bullet_mgr::instance().dispatch_reset();
  ns_particle::particle_mgr::instance().dispatch_reset(-1);
  ns_effect::effect_mgr& effects = ns_effect::effect_mgr::instance();
  effects.dispatch_remove(-1);
  effects.dispatch_reset_damage_string();
  ns_battle_stat::battle_stat_info_mgr_my::instance().reset();
  ns_battle_stat::battle_stat_info_mgr_enemy::instance().reset();
  ns_tactics::tactics_info_mgr_my::instance().reset_if_need();
}

// Stamps the start that wait_delay() counts from. A reset without loading screen clears stamp and
// flag, which also drops an earlier timed reset that nobody has asked about yet.
void scene_ingame_abstract::show_reset_loading(bool in_use_reset_time) {
  is_reset_timed_ = in_use_reset_time;
  if (!in_use_reset_time) {
    reset_start_time_ = 0.0f;
    return;
  }
  reset_start_time_ = realtime();
  loading_mgr& loading = loading_mgr::instance();
  loading.show_loading(true, RESET_LOADING_DELAY);
  loading.show_indicator();
}

// For a timed reset at 10.0 s, a call at 10.9 s gives 0.6 and a first call at 12.0 s gives -0.5.
// Each call uses the reset up, so a caller that needs the value twice has to keep it.
float scene_ingame_abstract::wait_delay() {
  // Read without a pending timed reset, the sum would be positive within the
  // first 1.5 s of the program and hold the loading screen for nothing.
  const float delay = is_reset_timed_ ? reset_start_time_ + MIN_RESET_TIME - realtime() : NOT_TIMED_DELAY;
  reset_start_time_ = 0.0f;
  is_reset_timed_ = false;
  return delay;
}

bool scene_ingame_abstract::reset_controller() {
  if (!controller_ || controller_->util_reward() == nullptr) return false;
  return controller_->reset();
}

bool scene_ingame_abstract::set_battle_type(int in_battle_type) {
  // Guards the index into ROLES below.
  if (in_battle_type < 0 || in_battle_type > 2) return false;
  ns_tactics::tactics_info_mgr_my::instance().set_current_battle_type(in_battle_type);
  const battle_frame_links& links = battle_frame_links::instance();
  // The link may be unset; the roles are then left alone, but the tactics and the event still
  // follow the new type.
  if (links.reset_init) {
    links.reset_init(ns_team::team_enum::MY_TEAM, ROLES[in_battle_type].my);
    links.reset_init(ns_team::team_enum::ENEMY_TEAM, ROLES[in_battle_type].enemy);
  }
  // Raised last, so listeners find the tactics type and the roles already set.
  game_event_mgr::instance().dispatch_battle_type_set(static_cast<map::map_enum::battle_type>(in_battle_type));
  return true;
}

bool scene_ingame_abstract::set_visible_menu(bool in_is_visible) {
  engine::game_object* menu = menu_.get();
  if (menu == nullptr) return false;
  // A menu with a menu_bar decides itself how it shows and hides, and its answer is passed on;
  // otherwise the whole object is switched.
  if (menu_bar* bar = menu->get_component<menu_bar>()) return bar->set_visible(in_is_visible);
  menu->set_active(in_is_visible);
  return true;
}

// Both checks come before the old child is destroyed, so a missing parent or an empty path keeps
// the present picture. Past them the old one is gone even if the new one can't be made, and the
// answer is then false.
bool scene_ingame_abstract::replace_child(engine::ref<engine::game_object>& io_current,
                                          const engine::ref<engine::game_object>& in_parent,
                                          const ns_factory::object_template& in_template) {
  engine::game_object* parent = in_parent.get();
  if (parent == nullptr || in_template.path.empty()) return false;
  if (engine::game_object* old = io_current.get()) engine::destroy(old);
  io_current = engine::instantiate(in_template.path, parent);
  return static_cast<bool>(io_current);
}

void scene_ingame_abstract::onBgLoadComplete(const std::string&, const ns_factory::object_template& in_template,
                                             const logic::enums::obj_list&) {
  replace_child(bg_, bg_transform_, in_template);
}

void scene_ingame_abstract::onFieldLoadComplete(const std::string&, const ns_factory::object_template& in_template,
                                                const logic::enums::obj_list&) {
  replace_child(field_, field_transform_, in_template);
}

bool scene_ingame_abstract::dispose_child(engine::ref<engine::game_object>& io_child) {
  engine::game_object* old = io_child.get();
  if (old == nullptr) return false;
  engine::destroy(old);
  // Cleared at once, so a second call finds nothing and returns false.
  io_child = nullptr;
  return true;
}

bool scene_ingame_abstract::dispose_bg() { return dispose_child(bg_); }

bool scene_ingame_abstract::dispose_field() { return dispose_child(field_); }

void scene_ingame_abstract::dispose() {
  scene_abstract::dispose();
  dispose_bg();
  dispose_field();
  if (controller_) {
    controller_->dispose();
    // This frees the controller itself, unlike controller_->reset(), which restarts it. It is
    // disposed first, while it still exists, and the empty pointer then stops update() and
    // reset().
    controller_.reset();
  }
  ns_unit::unit_mgr::instance().set_parent_transform(nullptr);
  battle_mgr::instance().set_is_sleep_mode(false);
  ns_camera::camera_mgr::instance().reset();
  ns_buff::buff_pool::instance().dispose();
  ns_equipment_sub::equipment_sub_pool::instance().dispose();
  ns_unit::unit_pool::instance().dispose();
  game_info_mgr::instance().battle_end();
}

}  // namespace ns_scene_ingame
