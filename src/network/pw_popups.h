#pragma once
// The password and lookup popups of the e-mail accounts: check the current
// password before a change, set a new one, ask for a reset code by mail and
// type it, look up the e-mail of a nickname, and reset the game account.
#include <string>

#include "engine/ref.h"
#include "network/user_account_form_popup.h"

namespace engine {
class text;
}

// PW_CHANGE_VERIFY: the current password; shown only to a game account
// connected to an e-mail.
class pw_change_verify_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "pw_change_verify_popup";
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;

 protected:
  void init() override;
  void on_tab() override;
};

// PW_CHANGE [e-mail]: the new password twice.
class pw_change_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "pw_change_popup";
  static constexpr int PW_LENGTH_MIN = pw_rule::PW_LENGTH_MIN;
  static constexpr int PW_LENGTH_MAX = pw_rule::PW_LENGTH_MAX;
  bool set_info(const obj_list& in_obj_list) override;
  // No click sound.
  void onOkClick() override;
  const std::string& email() const { return email_; }

 protected:
  void init() override;
  void on_tab() override;

 private:
  engine::ref<engine::text> txt_pw_help_;
  engine::ref<engine::text> txt_pw_again_help_;
  std::string email_;
};

// PW_FIND: the e-mail the reset code goes to.
class pw_find_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "pw_find_popup";
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;

 protected:
  void init() override;
  void on_tab() override;
  bool is_key_blocked() const override;
};

// PW_FIND_VERIFY [e-mail]: the mailed reset code.
class pw_find_verify_popup : public mail_code_popup {
 public:
  static constexpr std::string_view TAG = "pw_find_verify_popup";

 protected:
  int send_code(const std::string& in_email, const std::string& in_code) override;
};

// EMAIL_FIND: the nickname whose e-mail is looked up.
class email_find_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "email_find_popup";
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;
  std::string str_nickname() const { return str_input(); }

 protected:
  void init() override;
  void on_tab() override;
  bool is_key_blocked() const override;
};

// ACCOUNT_RESET: the word "RESET" typed in any letter case resets the game account.
class account_reset_popup : public user_account_form_popup {
 public:
  static constexpr std::string_view TAG = "account_reset_popup";
  static constexpr std::string_view STR_RESET = "RESET";
  bool set_info(const obj_list& in_obj_list) override;
  void onOkClick() override;
  // The typed text, upper-cased (ASCII letters), equals STR_RESET.
  static bool is_reset_word(std::string_view in_text);

 protected:
  void init() override;
  void on_tab() override;
};
