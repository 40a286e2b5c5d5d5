#pragma once
// The application-wide manager that belongs to no feature: the unscaled frame
// time, the static table load at start-up, the text refresh on a language
// change, quit and relogin, the tap throttle of buy and pick actions, the
// support mail, memory release and the server region. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "frame/game_enum.h"

class game_mgr {
 public:
  static constexpr std::string_view TAG = "game_mgr";
  // Where the support mail goes (a setting of the client).
  static constexpr std::string_view SUPPORT_MAIL = "support@example.com";
  // Real seconds that must pass between two accepted throttled actions.
  static constexpr double ACTION_INTERVAL = 0.2;

  // The program's manager. Tests may make managers of their own.
  static game_mgr& instance();
  game_mgr() = default;

  // Recomputes the unscaled frame time: the engine's frame time divided by
  // the time scale, or one frame at the target frame rate while the scale is
  // 0 (paused). Called once a frame by time_updater. Returns 1.
  int time_udpate();
  // Frame time at normal speed, whatever the game speed; 0 before the first update.
  float time_elapsed_origin() const { return time_elapsed_origin_; }
  // The engine's scaled frame time: slows, speeds up and stops with game speed.
  float time_elapsed() const;

  // Loads every static table in the fixed order of table_load_order (joined
  // tables only) and releases the staging tables. Returns 1.
  int load_json_data();
  // Has every joined owner of cached texts re-read them (text_refresh_order). Returns 1.
  int reset_str();

  // Completes a pending settings write, then asks the platform to quit: 1
  // the first time, 0 (nothing written or asked) afterwards.
  int quit();

  // What relogin needs of higher subsystems; each step may be left empty.
  struct relogin_steps {
    std::function<void()> clear_pause;          // settings and session state
    std::function<void()> clear_guild_mode;     // guild manager, without its mode-change work
    std::function<bool()> change_to_login;      // scene manager: true when it accepts
  };
  void set_relogin_steps(relogin_steps in_steps) { relogin_steps_ = std::move(in_steps); }
  // Leaves the session for the login scene: clears the pause and guild-mode
  // flags and asks for the login scene (with the loading scene, the transition
  // and the load time reset). 1 when the scene manager accepts; otherwise
  // (also without a scene manager yet) quits and returns `quit`'s result.
  // A step left empty is done on the settings state and the scene manager.
  int relogin();

  // 1 and the time kept when at least ACTION_INTERVAL real seconds have passed
  // since the last accepted action (or since start for the first); else 0.
  int check_action_time();
  // Forgets the last action (a newly composed client, whose clock starts again at 0).
  void reset_action_time() { last_action_time_ = -ACTION_INTERVAL; }

  // The player's fields of the support mail, from the session's owners.
  struct mail_fields {
    std::string nickname;
    std::string uid;
    std::string platform_id;
    std::string platform;  // the current sign-in platform's name
    std::string version;   // the client version
  };
  // Unset, the nickname, uid and platform id come from the settings state,
  // the platform is empty and the version is the application's.
  void set_mail_fields_source(std::function<mail_fields()> in_source) { mail_source_ = std::move(in_source); }
  // Opens "mailto:{address}?subject={..}&body={..}" with the device, OS and
  // player details in the body. Returns 1.
  int send_mail();
  // The text escaped as a form value in UTF-8 (letters, digits and "*-._"
  // kept, every other byte %XX), with spaces as "%20" rather than "+".
  static std::string escape_url(std::string_view in_url);

  // Shows the common popup with `in_str_title` and the text of "COMING_SOON"
  // (no callbacks, closed by the back key, no close button) through the popup
  // link; its result, 0 without the link.
  int show_coming_soon_popup(const std::string& in_str_title);
  // The popup manager's common popup without callbacks, closed by the back
  // key, without a close button: 1 when shown.
  void set_common_popup(std::function<int(const std::string& in_title, const std::string& in_desc)> in_show) {
    common_popup_ = std::move(in_show);
  }

  // The forum widget, a platform service; any part may be left empty.
  struct forum_widget {
    std::function<bool()> is_available;  // empty: no widget
    std::function<void(int in_x, int in_y)> set_position;
    std::function<void()> open_home;
  };
  void set_forum_widget(forum_widget in_widget) { forum_widget_ = std::move(in_widget); }
  // Opens the forum widget at its home page, placed at (0, 60): 1; 0 off the
  // phone platforms or without the widget.
  int show_plug();

  // Frees memory no longer in use and unloads resources nothing refers to. Returns 1.
  int gc_collect();

  // The server region of the device's system language.
  game_enum::server_type server_type() const;
  // The region of a language in the platform's numbering (0 Afrikaans ...
  // 42 unknown); KR for numbers below 0 or above 38.
  static game_enum::server_type server_type_of(int in_system_language);
  // The platform's number of a language by its English name ("English" 10);
  // 42 (unknown) for a name not in the list.
  static int system_language_number(std::string_view in_name);

 private:
  float time_elapsed_origin_ = 0.0f;
  double last_action_time_ = 0.0;
  bool did_quit_ = false;
  relogin_steps relogin_steps_;
  std::function<mail_fields()> mail_source_;
  std::function<int(const std::string&, const std::string&)> common_popup_;
  forum_widget forum_widget_;
};
