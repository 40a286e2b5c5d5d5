/*
 * Drives start-up as a chain of brain states. awake attaches the event handlers and starts init,
 * which waits a frame, prepares the overlays and picks a first state. update then runs the current
 * state, and success events come back to handlers that name the next one. Transition handlers that
 * fire before init has built the brain change nothing. Optional subsystem calls go through
 * startup_links and are skipped when empty.
 */
#include "frame/scene_login.h"

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/startup_links.h"

namespace ns_scene_login {

namespace {

using enums::state_type;

const startup_links& links() { return startup_links::instance(); }

constexpr int TARGET_FRAME_RATE = 60;

}  // namespace

startup_links& startup_links::instance() {
  static startup_links l;
  return l;
}

scene_login::scene_login(engine::game_object* in_loading_gauge) : loading_gauge_(in_loading_gauge) {}

void scene_login::awake() {
  // Handlers go on before the routine starts, so events raised by the first states have a
  // listener.
  add_event();
  start_routine(init());
}

void scene_login::update() {
  // brain_ is still null during the frame that init waits before building it.
  if (brain_) brain_->update_state(game_mgr::instance().time_elapsed());
}

bool scene_login::add_event() {
  if (!scene_abstract::add_event()) return false;
  // The session link returns its own handles, kept apart from the hub listeners so that
  // remove_event can drop them.
  if (links().subscribe_session) session_subscriptions_ = links().subscribe_session(*this);
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_sound_load_succ, this, &scene_login::onSoundLoadSucc);
  listen(hub.event_resource_load_succ, this, &scene_login::onResourceLoadSucc);
  listen(hub.event_data_load_succ, this, &scene_login::onDataLoadSucc);
  listen(hub.event_save_data_load_succ, this, &scene_login::onSaveDataLoadSucc);
  listen(hub.event_save_data_load_offline_succ, this, &scene_login::onSaveDataLoadOfflineSucc);
  listen(hub.event_touch_back_btn, this, &scene_login::onTouchBackBtn);
  listen(hub.event_loading_gauge_visible, this, &scene_login::onLoadingGaugeVisible);
  return true;
}

bool scene_login::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  session_subscriptions_.clear();
  return true;
}

// There are two ways in. A cold start enters SAVE_DATA_LOAD after two more frames; a return from
// another scene goes straight to PLATFORM_LOGIN.
engine::routine scene_login::init() {
  co_await engine::next_frame();
  loading_mgr& overlays = loading_mgr::instance();
  overlays.refresh_camera();
  if (links().reset_ui_raycast) links().reset_ui_raycast();
  overlays.hide_loading(false);
  overlays.hide_transition();
  set_visible_loading_gauge(true);
  game_event_mgr::instance().dispatch_loading_progress(1);
  if (links().session_reset) links().session_reset();

  ns_scene::scene_mgr* mgr = ns_scene::scene_mgr::instance();
  // Without a manager, or with no scene before this one, this is a cold start; coming back from
  // the map, the previous index is 1 and the loads are skipped.
  const bool cold_start = !mgr || mgr->prev_scene_index() == ns_scene::scene_enum::NONE;
  if (cold_start) {
    overlays.show_indicator();
    engine::services().set_target_frame_rate(TARGET_FRAME_RATE);
    engine::services().set_sleep_timeout(engine::app_services::NEVER_SLEEP);
    // Makes LOGIN the current scene, so the next change records it as the previous one.
    if (mgr) mgr->reset_scene(ns_scene::scene_enum::LOGIN);
    init_brain();
    co_await engine::next_frame();
    if (links().session_check_add_event) links().session_check_add_event();
    game_event_mgr::instance().dispatch_loading_progress(3);
    co_await engine::next_frame();
    // NONE switches the expected-state check off, which is needed because no state has been
    // entered yet.
    change_state(state_type::SAVE_DATA_LOAD, state_type::NONE);
    co_return;
  }
  init_brain();
  check_exception();
  game_event_mgr::instance().dispatch_login_title_visible(true);
  overlays.hide_indicator();
  change_state(state_type::PLATFORM_LOGIN, state_type::NONE);
}

// Destroys an earlier brain with its states, so pointers taken from login_brain must not be kept
// across this call.
void scene_login::init_brain() { brain_ = std::make_unique<brain>(this); }

int scene_login::change_state(int in_type, int in_check_current_type) {
  return brain_ ? brain_->change_state(in_type, in_check_current_type) : 0;
}

int scene_login::set_visible_loading_gauge(bool in_is_visible) {
  // The reference gives null once the gauge object is destroyed, so a late event ends here with 0.
  engine::game_object* gauge = loading_gauge_.get();
  if (!gauge) return 0;
  gauge->set_active(in_is_visible);
  return 1;
}

bool scene_login::is_new_player() const { return game_info_mgr::instance().is_new_user(); }

// --- transitions ---------------------------------------------------------------

void scene_login::onSaveDataLoadSucc() { change_state(state_type::SOUND_LOAD, state_type::SAVE_DATA_LOAD); }
// The expected state makes a repeated event drop out: a second sound event arrives in DATA_LOAD
// (2), not SOUND_LOAD (6), and is refused.
void scene_login::onSoundLoadSucc() { change_state(state_type::DATA_LOAD, state_type::SOUND_LOAD); }
void scene_login::onDataLoadSucc() { change_state(state_type::SAVE_DATA_LOAD_OFFLINE, state_type::DATA_LOAD); }
void scene_login::onSaveDataLoadOfflineSucc() { change_state(state_type::IP_GET, state_type::SAVE_DATA_LOAD_OFFLINE); }
void scene_login::onIpGetSecc() { change_state(state_type::VERSION_GET, state_type::IP_GET); }
void scene_login::onVersionGetSucc() { change_state(state_type::MAINTENANCE_CHECK, state_type::VERSION_GET); }
void scene_login::onMaintenanceCheckSucc() { change_state(state_type::RESOURCE_LOAD, state_type::MAINTENANCE_CHECK); }

void scene_login::onResourceLoadSucc() {
  // Stops before the nickname is touched when there is no brain to move.
  if (!brain_) return;
  if (is_new_player()) {
    game_info_mgr::instance().set_nickname("");
    change_state(state_type::ENTER_GAME, state_type::RESOURCE_LOAD);
    return;
  }
  change_state(state_type::PLATFORM_LOGIN, state_type::RESOURCE_LOAD);
}

void scene_login::onPlatformLoginSucc() {
  change_state(state_type::SERVICE_TERMS_CHECK, state_type::PLATFORM_LOGIN);
}

void scene_login::onServiceTermsOk() {
  if (!brain_) return;
  if (is_new_player()) {
    game_info_mgr::instance().set_nickname("");
    change_state(state_type::ACCOUNT_MAKE, state_type::SERVICE_TERMS_CHECK);
    return;
  }
  change_state(state_type::LOGIN, state_type::SERVICE_TERMS_CHECK);
}

void scene_login::onAccountMake() { change_state(state_type::ACCOUNT_MAKE, state_type::LOGIN); }
// The expected ACCOUNT_MAKE is 0, which the check ignores: this change is made
// from any state.
void scene_login::onAccountMakeSucc() { change_state(state_type::REGISTER, state_type::ACCOUNT_MAKE); }

void scene_login::onLoginSucc() {
  if (!brain_) return;
  const int current = brain_->current_state_type();
  // Two origins are allowed, more than change_state can check, so the test is made here and NONE
  // is passed below. A late success that arrives in BASIC_INFO_GET is dropped.
  if (current != state_type::LOGIN && current != state_type::REGISTER) return;
  const bool nickname_empty = game_info_mgr::instance().nickname().empty();
  change_state(nickname_empty ? state_type::NICKNAME_MAKE : state_type::BASIC_INFO_GET, state_type::NONE);
}

void scene_login::onNicknameSetSucc() { change_state(state_type::BASIC_INFO_GET, state_type::NICKNAME_MAKE); }
// Cancelling the nickname goes back to the platform sign-in, not to the login request, so the
// terms check comes round again.
void scene_login::onNicknameSetCancel() { change_state(state_type::PLATFORM_LOGIN, state_type::NICKNAME_MAKE); }
void scene_login::onPlatformUpdateSucc() { change_state(state_type::PLATFORM_LOGIN, state_type::NICKNAME_MAKE); }
void scene_login::onBasicInfoGetSucc() { change_state(state_type::ENTER_GAME, state_type::BASIC_INFO_GET); }

// --- back key, gauge, exit -------------------------------------------------------

void scene_login::onTouchBackBtn() {
  // Without the link this handler ignores the key.
  if (!links().on_back_key) return;
  // The popup may outlive this scene: the confirm call checks it still exists.
  links().on_back_key([self = engine::ref<scene_login>(this)] {
    if (scene_login* scene = self.get()) scene->onExitYes();
  });
}

void scene_login::onLoadingGaugeVisible(bool in_is_visible) { set_visible_loading_gauge(in_is_visible); }

void scene_login::onExitYes() { game_mgr::instance().quit(); }

}  // namespace ns_scene_login
