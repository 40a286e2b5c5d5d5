#pragma once
// user_account_form_popup: what the e-mail account form popups share.
//
// - The click guard: the popup's own guard (fades) or a request in flight.
//   A handler whose session call answered 1 marks the request in flight;
//   the session's event_user_account_action_fail clears the mark, and a
//   successful answer usually hides the popup instead.
// - Keys, read every frame while not busy: releasing Return runs the main
//   button ("btn_ok"), releasing Tab moves the keyboard focus (`on_tab`).
// - Widgets by name: the input fields "input_email", "input_pw",
//   "input_pw_again", "input_code", "input"; "btn_ok"; "btn_close".
#include <functional>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "ui/input_field.h"
#include "ui/popup.h"

class user_account_form_popup : public ns_popup::popup {
 public:
  bool add_event() override;
  bool remove_event() override;
  // The session's failure event: the popup accepts clicks again.
  void onActionFail();
  // The main button (and Return).
  virtual void onOkClick() = 0;

  // True while a click must do nothing (fading, or a request in flight).
  bool is_busy() const { return did_click() || is_sending_; }

  // The typed texts exactly as typed; "" when the field is missing.
  std::string str_email() const { return str_of(input_email_.get()); }
  std::string str_pw() const { return str_of(input_pw_.get()); }
  std::string str_pw_again() const { return str_of(input_pw_again_.get()); }
  std::string str_code() const { return str_of(input_code_.get()); }
  std::string str_input() const { return str_of(input_.get()); }

 protected:
  void init() override;
  void update() override;
  // Tab: moves the focus; base: nothing.
  virtual void on_tab() {}
  // Whether Return and Tab are ignored now (another account popup on top).
  virtual bool is_key_blocked() const { return false; }

  // The start of a button handler: false while busy; else the click sound
  // (when asked) and true.
  bool begin_click(bool in_play_sound);
  // Marks the request in flight when the session call answered 1; returns it.
  int mark_sent(int in_result);
  // A red toast of the language key ("" gives the text of "ERROR_NONE").
  static void toast(std::string_view in_key);
  // Focus: the first field given that exists.
  static void focus(ns_ui::input_field* in_field);
  // Binds a child button's click to a member of the popup; false when missing.
  template <class T>
  bool bind(std::string_view in_name, void (T::*in_method)()) {
    return bind_click(in_name, [this, in_method] { (static_cast<T*>(this)->*in_method)(); });
  }
  bool bind_click(std::string_view in_name, std::function<void()> in_fn);
  ns_ui::input_field* find_input(std::string_view in_name) const;
  static std::string str_of(const ns_ui::input_field* in_field) {
    return in_field ? in_field->text() : std::string();
  }

  engine::ref<ns_ui::input_field> input_email_;
  engine::ref<ns_ui::input_field> input_pw_;
  engine::ref<ns_ui::input_field> input_pw_again_;
  engine::ref<ns_ui::input_field> input_code_;
  engine::ref<ns_ui::input_field> input_;

 private:
  bool is_sending_ = false;
};

// The form of a code mailed to an e-mail, the list's first value; an empty
// one is refused with the toast "ERROR_NONE". "btn_paste" takes the
// clipboard; the main button sends a typed code with send_code.
class mail_code_popup : public user_account_form_popup {
 public:
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;
  void onPasteClick();
  const std::string& email() const { return email_; }

 protected:
  void init() override;
  void on_tab() override;
  // The session's check of the code; its answer (1: sent).
  virtual int send_code(const std::string& in_email, const std::string& in_code) = 0;

 private:
  std::string email_;
};

// The length rule of a new password, in characters (UTF-8 code points).
struct pw_rule {
  static constexpr int PW_LENGTH_MIN = 4;
  static constexpr int PW_LENGTH_MAX = 16;
  static int length_of(std::string_view in_text);
  static bool is_length_ok(std::string_view in_text);
  // The first failing check's toast key for a new password typed twice; "" when both pass.
  static std::string_view check_new_pw(std::string_view in_pw, std::string_view in_pw_again);
};
