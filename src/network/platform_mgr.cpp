/*
 * Joins the login event, the platform variant that signs the user in, and the session that asks
 * for a uid. The event reaches onPlatformLogin, which starts the variant's login; the variant
 * later answers through login_complete or guest_login. Both end in the session, with a uid request
 * for a real id or an immediate success dispatch for a guest.
 */
#include "network/platform_mgr.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/tag_enum.h"
#include "network/fcm_controller.h"
#include "network/session.h"

namespace ns_platform {

platform_mgr& platform_mgr::instance() {
  // The static reference runs the lambda once, so the first caller already gets a manager that is
  // set up. Code reached from init or add_event must not call instance(), because re-entering a
  // static's initialization is undefined behaviour.
  static platform_mgr& made = []() -> platform_mgr& {
    static platform_mgr mgr;
    mgr.init();
    mgr.add_event();
    return mgr;
  }();
  return made;
}

platform_mgr::~platform_mgr() { remove_event(); }

void platform_mgr::init() { init_type(); }

// This build always signs in through the phone store's games service.
void platform_mgr::init_type() {
  if (!type_) type_ = std::make_unique<type_play_store>();
}

bool platform_mgr::add_event() {
  if (!CustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_platform_login, this, &platform_mgr::onPlatformLogin);
  return true;
}

bool platform_mgr::remove_event() { return CustomCallback::remove_event(); }

std::string platform_mgr::str_current_platform_name() const {
  return type_ ? std::string(type_->platform_name()) : std::string();
}

int platform_mgr::check_init() {
  init_type();
  return 1;
}

void platform_mgr::onPlatformLogin() {
  if (type_) type_->login();
}

int platform_mgr::login_complete(const std::string& in_platform_id, const std::string& in_advertising_id) {
  game_info_mgr& info = game_info_mgr::instance();
  ns_network::session& net = ns_network::session::instance();
  if (in_platform_id.empty()) {
    info.set_platform_id("");
    info.set_platform_id_new("");
    net.dispatch_platform_login_succ();
    return 0;
  }
  info.set_platform_id_new(in_platform_id);
  return net.uid_get(in_platform_id, in_advertising_id);
}

int platform_mgr::guest_login() {
  game_info_mgr& info = game_info_mgr::instance();
  // The reset has to precede login_complete, which dispatches the login success at once for an
  // empty id.
  if (!info.is_guest()) info.reset_user_info();
  return login_complete("", "");
}

int platform_mgr::logout() { return type_ ? type_->logout() : 0; }

int platform_mgr::fcm_add() {
  engine::game_object* forever = engine::find_with_tag(tag_enum::CONTENTS_FOREVER);
  if (!forever || forever->get_component<fcm::fcm_controller>()) return 0;
  forever->add_component<fcm::fcm_controller>();
  return 1;
}

}  // namespace ns_platform
