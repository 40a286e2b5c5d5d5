/*
 * Connects the session to the login scene and the game info at start-up, so that they reach each
 * other through tables of functions. Calls run from the scene through the startup links to the
 * session, and results come back as session events bound to the scene's handlers. The session in
 * turn reads and writes the player's settings through its own links. All of this has to be in
 * place before the login scene sends its first request.
 */
#include "network/session_startup.h"

#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/scene_links.h"
#include "frame/scene_login.h"
#include "frame/startup_links.h"
#include "network/http_connect.h"
#include "network/session.h"
#include "network/session_links.h"

namespace ns_network {

namespace {

using ns_scene_login::scene_login;

// Pairs a member event with a member handler, so one loop can connect them all. Only events and
// handlers without arguments fit.
struct session_event_row {
  multicast_event<void()> session::*event;
  void (scene_login::*handler)();
};

// The session events the login scene moves on, with their handlers.
const session_event_row SESSION_EVENTS[] = {
    {&session::event_ip_get_succ, &scene_login::onIpGetSecc},
    {&session::event_version_get_succ, &scene_login::onVersionGetSucc},
    {&session::event_maintenance_check_succ, &scene_login::onMaintenanceCheckSucc},
    {&session::event_service_terms_succ, &scene_login::onServiceTermsOk},
    {&session::event_platform_login_succ, &scene_login::onPlatformLoginSucc},
    {&session::event_account_make, &scene_login::onAccountMake},
    {&session::event_account_make_succ, &scene_login::onAccountMakeSucc},
    {&session::event_login_succ, &scene_login::onLoginSucc},
    {&session::event_basic_info_get_succ, &scene_login::onBasicInfoGetSucc},
    {&session::event_nickname_set_succ, &scene_login::onNicknameSetSucc},
    {&session::event_nickname_set_cancel, &scene_login::onNicknameSetCancel},
    {&session::event_platform_update_succ, &scene_login::onPlatformUpdateSucc},
};

// Makes one connection per row and hands the handles to the caller; this file keeps none of them.
std::vector<subscription> subscribe(scene_login& in_scene) {
  session& s = session::instance();
  std::vector<subscription> handles;
  handles.reserve(std::size(SESSION_EVENTS));
  for (const session_event_row& row : SESSION_EVENTS) handles.push_back((s.*row.event).connect(&in_scene, row.handler));
  return handles;
}

// The settings and session state behind the session's links.
void connect_game_info() {
  session_links& links = session_links::instance();
  // Each link asks the game info when it is called instead of storing a value now, so a uid
  // changed by set_new_user() is in the very next request.
  links.uid = [] { return game_info_mgr::instance().uid(); };
  links.lang_type = [] { return static_cast<int>(game_info_mgr::instance().lang_type()); };
  links.nickname = [] { return game_info_mgr::instance().nickname(); };
  links.need_show_update_minor_popup = [] { return game_info_mgr::instance().need_show_update_minor_popup(); };
  links.set_need_show_update_minor_popup = [](bool in_value) {
    game_info_mgr::instance().set_need_show_update_minor_popup(in_value);
  };
  links.maintenance_reserve_str = [] { return game_info_mgr::instance().maintenance_reserve_str(); };
  links.set_maintenance_reserve_str = [](const std::string& in_text) {
    game_info_mgr::instance().set_maintenance_reserve_str(in_text);
  };
  links.set_pause = [](bool in_value) { game_info_mgr::instance().set_is_pause(in_value); };
}

}  // namespace

void connect_session_startup(lib_network::http_connect* in_transport) {
  session& s = session::instance();
  // A transport that is already set wins, even over the argument. With none set, a null argument
  // selects the shared instance. The session stores a bare pointer, so a transport passed in must
  // outlive its use there.
  if (!s.transport()) s.set_transport(in_transport ? in_transport : &lib_network::http_connect::instance());

  connect_game_info();

  ns_scene_login::startup_links& links = ns_scene_login::startup_links::instance();
  // These wrappers find the session at call time and drop the result, so the scene is not told
  // when a request returns 0; it moves on by the events alone.
  links.session_reset = [] { session::instance().reset(); };
  links.session_check_add_event = [] { session::instance().check_add_event(); };
  links.subscribe_session = subscribe;
  links.ip_get = [] { session::instance().ip_get(); };
  links.version_get = [] { session::instance().version_get(); };
  links.maintenance_get = [] { session::instance().maintenance_get(); };
  links.service_terms_version_get = [] { session::instance().service_terms_version_get(); };

  // A failed scene change ends in the relogin path.
  ns_scene::scene_links::instance().server_error = [](std::string_view in_reason) {
    // The reason arrives as a view and is copied into a string for the session.
    return session::instance().server_error(std::string(in_reason));
  };
}

}  // namespace ns_network
