#pragma once
// What the session, its protocol classes and its popups use of services that
// are built beside or above them (settings and session state, the scene
// manager, the debug-log request, the tutorial engine, the community widget),
// gathered in one place that the application fills once at start-up.
// A link left empty answers as "absent": no uid, no language chosen, not in
// a battle, flags read false, and a call that does nothing (0).
#include <functional>
#include <string>

namespace ns_network {

struct session_links {
  // Settings and session state.
  std::function<std::string()> uid;
  std::function<int()> lang_type;  // -1 while not chosen
  std::function<std::string()> nickname;
  std::function<bool()> need_show_update_minor_popup;
  std::function<void(bool)> set_need_show_update_minor_popup;
  // Storing the planned-maintenance text raises the hub's
  // maintenance_reserve_refesh (the settings state's setter does that).
  std::function<std::string()> maintenance_reserve_str;
  std::function<void(const std::string&)> set_maintenance_reserve_str;
  std::function<void(bool)> set_pause;
  // Ends the running tutorial as skipped.
  std::function<void()> tutorial_end_skip;
  // The community widget (phones only).
  std::function<void()> show_plug;

  static session_links& instance();

  // The readers with their "absent" answers.
  std::string get_uid() const { return uid ? uid() : std::string(); }
  int get_lang_type() const { return lang_type ? lang_type() : -1; }
  bool has_uid() const { return !get_uid().empty(); }
};

}  // namespace ns_network
