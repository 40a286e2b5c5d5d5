#pragma once
// ns_network::util_user_account: the protocol helper of the e-mail accounts.
//
// It builds the account requests (register, verification mail and code,
// login, automatic login, logout, e-mail existence, the two nickname
// lookups, password change and reset, e-mail lookup), hands them to the
// session's transport and reads their answers, which open the next popup,
// close the current one, show a toast or raise a session event.
//
// Every request operation returns 1 when the transport took the request and
// 0 when it was refused (an empty required argument, no transport, the
// transport's error state, a unique request already queued); a refused
// request sends nothing and calls nothing back. All requests are queued.
// Empty form values are not sent. The account requests carry no "db_idx".
//
// Passwords and codes are never stored here and never logged: they live in
// the popup's input field and in the form of the request being sent. Every
// address a request can reach passes the transport's url policy (https, or
// http to this machine only), so a password never travels in clear to
// another host.
//
// Failures toward the player raise session::event_user_account_action_fail
// (the sending popup accepts clicks again) and show a red toast; protocol
// faults take the session's server-error path. Main thread only.
#include <string>
#include <string_view>

#include "frame/logic_enums.h"
#include "network/packet_types.h"

namespace ns_network {

class session;

class util_user_account {
 public:
  static constexpr std::string_view TAG = "ns_network.util_user_account";
  // The text an id, address or nickname field holds when there is none.
  static constexpr std::string_view STR_NONE = "-1";

  explicit util_user_account(session& in_owner) : owner_(in_owner) {}

  // "user_account_register_req" ("email", "pw"); remembers whether the
  // guest's game data goes with the new account.
  int register_account(const std::string& in_email, const std::string& in_pw, bool in_is_guest_connect);
  // The registration code mail ("email"), to the account mail page; unique.
  int send_verify_mail(const std::string& in_email);
  // "user_account_register_verify_req" ("email", "verify_code").
  int register_verify(const std::string& in_email, const std::string& in_code);
  // "user_account_login_req" ("email", "pw", "remember" 1 or 0).
  int login(const std::string& in_email, const std::string& in_pw, bool in_is_remember);
  // "user_account_login_auto_req" ("email").
  int login_auto(const std::string& in_email);
  // "user_account_logout_req" ("email"); the answer is ignored.
  int logout(const std::string& in_email);
  // "user_account_email_exist_req" ("email").
  int email_exist(const std::string& in_email);
  // "nickname_get_req" ("uid").
  int nickname_get(const std::string& in_uid);
  // "nickname_get2_req" ("platform_id").
  int nickname_get_using_platform_id(const std::string& in_platform_id);
  // "pw_change_verify_req" ("email", "pw").
  int pw_change_verify(const std::string& in_email, const std::string& in_pw);
  // "pw_change_req" ("email", "pw").
  int pw_change(const std::string& in_email, const std::string& in_pw);
  // "email_find_req" ("nickname"), unique, with the loading indicator.
  int email_find(const std::string& in_nickname);
  // The password-reset code mail ("email"), to the account mail page;
  // unique, with the loading indicator.
  int pw_find(const std::string& in_email);
  // "pw_find_verify_req" ("email", "verify_code").
  int pw_find_verify(const std::string& in_email, const std::string& in_code);

  // --- answers ---
  void onRegisterAns(const lib_network::packet* in_fields);
  void onSendVerifyMailAns(const lib_network::packet* in_fields);
  void onRegisterVerifyAns(const lib_network::packet* in_fields);
  void onLoginAns(const lib_network::packet* in_fields);
  void onLoginAutoAns(const lib_network::packet* in_fields);
  void onEmailExistAns(const lib_network::packet* in_fields);
  void onNicknameGetAns(const lib_network::packet* in_fields);
  void onNicknameGetUsingPlatformIdAns(const lib_network::packet* in_fields);
  void onPwChangeVerifyAns(const lib_network::packet* in_fields);
  void onPwChangeAns(const lib_network::packet* in_fields);
  void onPwFindAns(const lib_network::packet* in_fields);
  void onPwFindVerifyAns(const lib_network::packet* in_fields);
  void onEmailFindAns(const lib_network::packet* in_fields);

  // The verification success: closes the account popups, drops a guest's
  // data unless it goes with the account, then completes the sign-in (pure
  // PC build in the login scene) or links the e-mail to this game account.
  void verify_succ(const std::string& in_email);

  bool is_guest_connect_after_register() const { return is_guest_connect_after_register_; }

 private:
  using handler = void (util_user_account::*)(const lib_network::packet*);
  // One queued request to the game server (no handler: the answer is ignored).
  int send(std::string_view in_name, lib_network::form_data in_form, handler in_handler, bool in_is_unique);
  // One queued, unique request to an account mail page.
  int send_mail(std::string_view in_page, lib_network::form_data in_form, handler in_handler);
  // Asks whether to take the server's game account over the device's.
  void data_get_confirm(const std::string& in_uid, const std::string& in_server_nickname);
  void onDataGetFromServer(const logic::enums::obj_list& in_obj_list);
  void onDataGetFromServerCancel(const logic::enums::obj_list& in_obj_list);
  void onExit(const logic::enums::obj_list& in_obj_list);
  // Asks whether to move this device to the e-mail account.
  void platform_update_confirm(const std::string& in_nickname, const std::string& in_platform_id);
  void onPlatformUpdate(const logic::enums::obj_list& in_obj_list);
  void onPlatformUpdateCancel(const logic::enums::obj_list& in_obj_list);
  void action_fail();

  session& owner_;
  bool is_guest_connect_after_register_ = false;
};

}  // namespace ns_network
