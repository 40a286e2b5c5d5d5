#include "lobby/scene_lobby.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/sound_mgr.h"
#include "lobby/lobby_links.h"
#include "network/session.h"
#include "parties/party_mgr.h"
#include "ui/exit_confirm.h"
#include "ui/popup_mgr.h"
#include "ui/ui_raycast_mgr.h"

namespace ns_scene_lobby {

lobby_links& lobby_links::instance() {
  static lobby_links links;
  return links;
}

void scene_lobby::awake() {
  add_event();
  start_routine(init());
}

void scene_lobby::on_destroy() {
  if (party_) party_->dispose_items(false);
  scene_abstract::on_destroy();
}

bool scene_lobby::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(ns_party::party_mgr::instance().event_my_team_remake, this, &scene_lobby::onMyTeamRemake);
  listen(hub.event_camera_move_complete, this, &scene_lobby::onCameraMoveComplete);
  listen(hub.event_touch_back_btn, this, &scene_lobby::onTouchBackBtn);
  return true;
}

bool scene_lobby::remove_event() { return ComponentCustomCallback::remove_event(); }

int scene_lobby::check_exception() {
  scene_abstract::check_exception();
  ns_network::session::instance().check_exception();
  return 1;
}

int scene_lobby::change_state(int in_type, int in_check_current_type) {
  return brain_ ? brain_->change_state(in_type, in_check_current_type) : 0;
}

// --- the start-up routine ---------------------------------------------------------

engine::routine scene_lobby::init() {
  co_await engine::next_frame();
  init_step_2();
  co_await engine::next_frame();
  init_step_3();
  co_await engine::wait_seconds_realtime(SHOW_WAIT);
  init_step_4();
}

void scene_lobby::init_step_2() {
  loading_mgr::instance().refresh_camera();
  ns_raycast::ui_raycast_mgr::instance().reset();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_bgm(ns_sound::sound_enum::group_type::WORLD, 0, true);
  game_event_mgr::instance().dispatch_goods_visible(false);
  if (const auto& chat_init = lobby_links::instance().chat_init) chat_init();
  check_exception();
}

void scene_lobby::init_step_3() {
  brain_ = std::make_unique<brain>(this);
  if (!party_) party_ = std::make_unique<party_list>();
  party_->set_parent(owner()->find_child(UNITS_NAME));
  scroll_ = get_component<ns_scroll::scroll>();
  party_->refresh();
  if (ns_scroll::scroll* held = scroll_.get()) held->reset_camera_pos_right();
}

void scene_lobby::init_step_4() {
  loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(false);
  loading.hide_transition_tween(TRANSITION_HIDE_TIME);
  if (game_info_mgr::instance().need_show_update_minor_popup())
    ns_network::session::instance().show_update_minor_popup();
  change_state(enums::CAMERA_MOVE);
}

// --- every frame ----------------------------------------------------------------------

void scene_lobby::update() {
  const float frame_time = game_mgr::instance().time_elapsed_origin();
  if (!brain_ || frame_time <= 0.0f) return;
  brain_->update_state(frame_time);
  check_unit_click();
  check_press_key();
}

int scene_lobby::check_unit_click() {
  if (!engine::input::key_down(engine::key_code::mouse0) || !party_ || !brain_) return 0;
  if (brain_->current_state_type() != enums::IDLE || ns_popup::popup_mgr::instance().is_show_anything()) return 0;
  party_->check_unit_click();
  return 1;
}

int scene_lobby::check_press_key() {
  if (!brain_ || brain_->current_state_type() != enums::CAMERA_MOVE || !engine::input::any_key_down()) return 0;
  game_event_mgr::instance().dispatch_camera_move_complete();
  return 1;
}

// --- handlers ---------------------------------------------------------------------------

void scene_lobby::onMyTeamRemake(int32_t) {
  if (party_) party_->refresh();
}

void scene_lobby::onCameraMoveComplete() { change_state(enums::IDLE); }

void scene_lobby::onTouchBackBtn() {
  ::exit_confirm::toggle_quit_question([self = engine::ref<scene_lobby>(this)] {
    if (scene_lobby* lobby = self.get()) lobby->onExitYes();
  });
}

void scene_lobby::onExitYes() { game_mgr::instance().quit(); }

}  // namespace ns_scene_lobby
