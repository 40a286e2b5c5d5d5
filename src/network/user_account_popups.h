#pragma once
// The e-mail account popups: log in with an e-mail, register one and prove
// it with the mailed code, connect the game account to an e-mail account,
// and the login choice of a pure PC build. They check what was typed, call
// the session's account operations and wait; the answers (util_user_account)
// open the next popup or close this one.
#include <string>

#include "engine/ref.h"
#include "network/user_account_form_popup.h"

#include "ui/check_box.h"

namespace engine {
class text;
}

// USER_ACCOUNT_LOGIN: e-mail, password, "remember"; register, password
// find and e-mail find buttons ("btn_register", "btn_pw_find", "btn_email_find").
class user_account_login_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "user_account_login_popup";
  // Fills the e-mail with the saved platform id and focuses it. True.
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;
  void onRegisterClick();
  void onPwFindClick();
  void onEmailFindClick();
  bool is_remember() const;

 protected:
  void init() override;
  void on_tab() override;
  bool is_key_blocked() const override;

 private:
  engine::ref<check_box> toggle_remember_;
};

// USER_ACCOUNT_REGISTER: e-mail with its live format and in-use check,
// password twice; each field with its help text.
class user_account_register_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "user_account_register_popup";
  static constexpr int PW_LENGTH_MIN = pw_rule::PW_LENGTH_MIN;
  static constexpr int PW_LENGTH_MAX = pw_rule::PW_LENGTH_MAX;
  // Seconds of unscaled time between the last edit and the in-use check.
  static constexpr float EMAIL_EXIST_DELAY = 0.5f;

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void dispose() override;
  // The register button (no click sound).
  void onOkClick() override;
  // The e-mail field's edit: format help, then the delayed in-use check.
  void onInputEmail(const std::string& in_text);
  void onInputPw(const std::string&) {}
  void onInputPwAgain(const std::string&) {}
  void onEmailExist(bool in_is_exist);
  // Both checks: contains "@" and "." anywhere.
  static bool is_email_valid(std::string_view in_email);

 protected:
  void init() override;
  void on_tab() override;

 private:
  // The in-use check's timer: still valid, then the request.
  void onEmailExistTimer();
  void send_register(bool in_is_guest_connect);
  void onGuestConnectOk(const obj_list& in_obj_list);
  void onGuestConnectCancel(const obj_list& in_obj_list);

  engine::ref<engine::text> txt_email_help_;
  engine::ref<engine::text> txt_pw_help_;
  engine::ref<engine::text> txt_pw_again_help_;
};

// USER_ACCOUNT_REGISTER_VERIFY [e-mail]: the mailed code.
class user_account_register_verify_popup : public mail_code_popup {
 public:
  static constexpr std::string_view TAG = "user_account_register_verify_popup";

 protected:
  int send_code(const std::string& in_email, const std::string& in_code) override;
};

// CONNECT [show register button]: logs in with an e-mail account to move
// this device to it.
class connect_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "connect_popup";
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;
  void onRegisterClick();
  void onPwFindClick();
  void onEmailFindClick();

 protected:
  void init() override;
  void on_tab() override;
  bool is_key_blocked() const override;

 private:
  engine::ref<engine::game_object> btn_register_;
  engine::ref<engine::text> txt_help_;
};

// LOGIN_SELECT: log in, register or go on as a guest; shown only in a pure
// PC build. Hides the loading gauge while it shows.
class login_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "login_select";
  bool set_info(const obj_list& in_obj_list) override;
  bool show(bool in_use_tween) override;
  bool hide(bool in_use_tween) override;
  void onLoginClick();
  void onRegisterClick();
  void onGuestClick();

 protected:
  void init() override;

 private:
  bool begin_click();
};
