/*
 * Carries out the variants' sign-in and sign-out. A store login first runs init, then hands the
 * sign-in service a callback that reports to platform_mgr, so its return value says only that the
 * attempt was started. Logout shares a base step that clears the local state, and variants put
 * their own service or server call around it.
 */
#include "network/platform_types.h"

#include <string>

#include "engine/platform_sign_in.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "network/logout_resets.h"
#include "network/platform_mgr.h"
#include "network/session.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_platform {

// --- base -------------------------------------------------------------------

int type_abstract::init() {
  if (did_init_) return 0;
  did_init_ = true;
  platform_mgr::instance().fcm_add();
  return 1;
}

int type_abstract::logout() {
  game_info_mgr::instance().reset_user_info();
  battle_mgr::instance().reset();
  logout_resets::instance().reset_all();
  return 1;
}

// --- phone store --------------------------------------------------------------

int type_play_store::init() {
  // The base returns 1 only on its first run, so activate is reached once per object although each
  // login calls init.
  if (type_abstract::init() != 1) return 0;
  engine::sign_in().activate(false);
  return 1;
}

int type_play_store::login() {
  init();
  // The lambda captures nothing and fetches the manager when it runs, so a pending answer does not
  // depend on this object.
  engine::sign_in().authenticate([](bool in_success) {
    platform_mgr& mgr = platform_mgr::instance();
    if (in_success) mgr.login_complete(engine::sign_in().local_user_id(), std::string());
    else mgr.guest_login();
  });
  return 1;
}

int type_play_store::logout() {
  type_abstract::logout();
  if (engine::sign_in().is_authenticated()) engine::sign_in().sign_out();
  return 1;
}

// --- app store ------------------------------------------------------------------

int type_app_store::login() {
  init();
  engine::sign_in().authenticate([](bool in_success) {
    if (!in_success) {
      platform_mgr::instance().guest_login();
      return;
    }
    // The user id is read inside this second callback, so login_complete gets both ids together.
    engine::sign_in().request_advertising_id([](const std::string& in_id, bool, const std::string&) {
      game_info_mgr::instance().set_advertising_id(in_id);
      platform_mgr::instance().login_complete(engine::sign_in().local_user_id(), in_id);
    });
  });
  return 1;
}

// --- e-mail accounts only ----------------------------------------------------------

int type_none::login() {
  init();
  const std::string saved = game_info_mgr::instance().platform_id();
  if (ns_network::session::instance().user_account_login_auto(saved) == 1) return 1;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::LOGIN_SELECT, nullptr);
  return 1;
}

int type_none::logout() {
  // The server call goes first because it needs the saved platform id, part of the identity the
  // base logout clears.
  ns_network::session::instance().user_account_logout(game_info_mgr::instance().platform_id());
  return type_abstract::logout();
}

}  // namespace ns_platform
