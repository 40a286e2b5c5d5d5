#pragma once
// The end points of the session's failure and gate checks: disconnect
// (resend or quit), relogin, server exception (maintenance, ban, duplicate
// login; quit only) and the three update popups. The session decides when
// each shows; these classes only word and act.
//
// Shared rules (session_popup): the dark layer never closes them, the uid
// viewer they carry is hidden, every button returns while the click guard is
// set and plays the click sound; a button that ends the program sets the
// guard first, so it cannot run twice. Only UPDATE_MINOR may be closed (the
// back key, through its back-list row); the others have no close handler.
//
// Widgets (children of the template root, found at wake; missing ones are
// skipped): "txt_version", "txt_debug", "txt_title", "txt_desc",
// "obj_uid_viewer" and the buttons each class lists in its BUTTONS, which
// its template builds and its init binds, so no popup shows a dead button.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace engine {
class game_object;
}

namespace ns_network {

class session_popup : public ns_popup::popup {
 public:
  // "{GAME_VERSION text} : {client version}".
  static std::string str_version_line();

  void onContactClick();
  void onExitClick();
  void onUpdateClick();
  // Resend (DISCONNECT) or back to the login (RELOGIN); nothing elsewhere.
  virtual void onReconnectClick() {}

 protected:
  void init() override;
  // The guard and the click sound; false when the guard is set.
  bool begin_click();
  // Connects each named child button to its handler; a missing button is skipped.
  void bind_buttons(std::span<const char* const> in_names);
  engine::text* find_text(std::string_view in_name) const;
  // Shows the version line when the popup carries the widget.
  void refresh_version();

  engine::ref<engine::text> txt_version_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::game_object> obj_uid_viewer_;

 private:
  // Set by the exit button, which ends the program, before its click sound.
  bool did_quit_click_ = false;
};

// DISCONNECT: [reason]. The reason as debug text; resend or quit.
class disconnect_popup : public session_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.disconnect_popup";
  static constexpr std::array<const char*, 3> BUTTONS = {"btn_reconnect", "btn_exit", "btn_contact"};
  bool set_info(const obj_list& in_obj_list) override;
  void onReconnectClick() override;
  const engine::text* txt_debug() const { return txt_debug_.get(); }
  // The reason (a request name, or where a sign-in step failed) as a
  // player reads it: "What failed: {what the game was doing}", the reason
  // itself after it in brackets for a support mail.
  static std::string str_what_failed(const std::string& in_reason);
  // The language key of what the game was doing.
  static std::string_view what_failed_key(const std::string& in_reason);

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_debug_;
};

// RELOGIN: [reason]. "ERROR_RELOGIN", with "\n(reason)" for a reason; the
// reconnect button returns to the login scene.
class relogin_popup : public session_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.relogin_popup";
  static constexpr std::array<const char*, 2> BUTTONS = {"btn_reconnect", "btn_contact"};
  bool set_info(const obj_list& in_obj_list) override;
  void onReconnectClick() override;
  static std::string str_desc(const std::string& in_reason);

 protected:
  void init() override;
};

// SERVER_EXCEPTION: [kind, text]. Title by kind; the server's text, or the
// kind's description when it sent none. Quit or contact only.
class server_exception_popup : public session_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.server_exception_popup";
  static constexpr std::array<const char*, 2> BUTTONS = {"btn_exit", "btn_contact"};
  bool set_info(const obj_list& in_obj_list) override;
  // The language keys of a kind; any unknown kind takes NONE's.
  static const char* title_key(int in_type);
  static const char* desc_key(int in_type);

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
};

// UPDATE: [the server's recent version]. "VERSION_ERROR" with {0} the client
// version and {1} the recent one.
class update_popup : public session_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.update_popup";
  static constexpr std::array<const char*, 2> BUTTONS = {"btn_update", "btn_contact"};
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;
};

// UPDATE_MAJOR: no parameters. "UPDATE_DESC" with {0} the client version.
class update_major_popup : public session_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.update_major_popup";
  static constexpr std::array<const char*, 2> BUTTONS = {"btn_update", "btn_contact"};
  bool set_info(const obj_list& in_obj_list) override;
  static std::string str_update_desc();

 protected:
  void init() override;
};

// UPDATE_MINOR: as UPDATE_MAJOR, and opening it clears the minor-update flag.
class update_minor_popup : public update_major_popup {
 public:
  static constexpr std::string_view TAG = "ns_network.update_minor_popup";
  bool set_info(const obj_list& in_obj_list) override;
};

// DEVELOPER: the static information popup of the options; its content is
// in its template. Closes like any popup.
class developer_popup : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_network.developer_popup";
  bool set_info(const obj_list&) override { return true; }

 protected:
  // Its close button ("btn_close") closes it.
  void init() override;
};

// Replaces every "{n}" of the text by the n-th value.
std::string format_text(std::string in_text, std::initializer_list<std::string_view> in_values);

}  // namespace ns_network
