#pragma once
// What the login scene and its start-up states need of subsystems that are
// not part of the frame, in one place that each of them fills once at
// start-up (app/ composes them). A link left empty is skipped: a query answers
// as below, a call does nothing. The server steps therefore simply wait in
// their state until the session's link sends the request and the session's
// event moves the brain on.
#include <functional>
#include <string>
#include <vector>

#include "frame/multicast_event.h"

namespace ns_scene_login {

class scene_login;

struct startup_links {
  // --- local loads ---
  std::function<void()> load_stage_data;     // the world map's stage data file, no notice
  // --- the session's requests and events ---
  std::function<void()> session_reset;
  std::function<void()> session_check_add_event;
  // Connects the login scene's session handlers (onIpGetSecc, ...) to the
  // session's twelve events and returns the handles; the scene drops them in
  // remove_event.
  std::function<std::vector<subscription>(scene_login&)> subscribe_session;
  std::function<void()> ip_get;
  std::function<void()> version_get;
  std::function<void()> maintenance_get;
  std::function<void()> service_terms_version_get;
  std::function<void()> account_register;
  std::function<void()> register_account;
  std::function<void()> login;
  std::function<void()> reset_basic_info;
  std::function<void()> basic_info_get;
  std::function<void()> reward_box_clean;
  std::function<void(const std::string&)> advertising_id_set;
  // --- platform sign-in ---
  std::function<void()> platform_check_init;
  std::function<void()> guest_login;
  // --- UI: popups and raycasts ---
  std::function<void()> reset_ui_raycast;
  std::function<void()> show_nickname_popup;
  // The back key in the login scene: nothing while the nickname popup shows;
  // hide the exit confirmation while it shows; otherwise show it with "EXIT",
  // "EXIT_CONFIRM", "YES" and in_on_yes as its confirm call.
  std::function<void(std::function<void()> in_on_yes)> on_back_key;
  // --- entering the game ---
  std::function<void()> repair_party_sets;          // the player's party store
  std::function<void()> repair_soldier_equip_sets;  // the player's soldier-equipment store
  std::function<void()> refresh_team_buffs;         // scene GAME, MY_TEAM, unit 0, guild stage -1
  std::function<bool(int in_tutorial)> is_tutorial_done;
  std::function<void(int in_tutorial)> mark_tutorial_done;  // saved and reported unless already done
  std::function<void(int in_story)> mark_story_seen;        // saved and reported unless already seen

  static startup_links& instance();
};

}  // namespace ns_scene_login
