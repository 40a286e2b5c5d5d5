/*
 * Runs the e-mail accounts: registration, login, password change and recovery, and the choice
 * between two game accounts. A request method returns 0 for empty input, otherwise builds a form
 * and sends it through send or send_mail, which bind the method that reads the answer. That
 * handler opens the next popup, sends the next request, or fails. Failure has two forms:
 * action_fail, mostly with a toast, lets the player try again, while server_error hands over to
 * the session. E-mails and ids travel in answers and popup parameters; only the guest-connect flag
 * is remembered from a request to a later answer.
 */
#include "network/util_user_account.h"

#include <memory>
#include <utility>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/session_popups.h"
#include "network/user_account_links.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;
using obj_list = logic::enums::obj_list;
using lib_network::packet;

// The platform number of an e-mail link (no store platform).
constexpr int PLATFORM_EMAIL = 0;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Field n of the answer, "" when missing.
std::string field(const packet* in_fields, size_t in_at) {
  return in_fields && in_at < in_fields->size() ? (*in_fields)[in_at] : std::string();
}

// Field 1, the result code of the answer; -1 when missing or not a number.
int result_of(const packet* in_fields) {
  // -1 is not the success code, so a missing answer takes the failure branch without a null test
  // of its own. In registration -1 is also a real failure code, so the field count has to be
  // tested before the result there.
  return in_fields ? util_mgr::instance().convert_to_int(*in_fields, 1, -1) : -1;
}

// A null answer counts as 0 fields, so one comparison covers both a missing and a short answer.
size_t count_of(const packet* in_fields) { return in_fields ? in_fields->size() : 0; }

// An id, address or nickname field that says there is one.
bool has_value(const std::string& in_value) {
  return !in_value.empty() && in_value != util_user_account::STR_NONE;
}

// The values are passed as pointers and read only during this call, so addresses of parameters and
// locals will do. None may be null, as they are dereferenced without a test.
lib_network::form_data form_of(std::initializer_list<std::pair<std::string_view, const std::string*>> in_fields) {
  lib_network::form_data form;
  for (const auto& [key, value] : in_fields) util_network::instance().add_item(form, key, *value);
  return form;
}

void toast(std::string_view in_key) { ns_notice::notice_mgr::instance().show_error_notice(std::string(in_key)); }

void show(index in_index, obj_list in_params) {
  ns_popup::popup_mgr::instance().show(in_index, in_params);
}

// The value sits at position 0, where onDataGetFromServer and onPlatformUpdate read it back as a
// std::string. std::any keeps the exact type, so put a std::string in for those two.
obj_list one_param(std::any in_value) { return std::make_shared<std::vector<std::any>>(1, std::move(in_value)); }

void hide_all(std::initializer_list<index> in_list) { ns_popup::popup_mgr::instance().hide_all(std::vector<index>(in_list)); }

// False without a scene manager, so the callers then take the path for a player outside the login
// scene.
bool is_login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_origin_scene_index() == ns_scene::scene_enum::LOGIN;
}

void login_complete(const std::string& in_platform_id) {
  if (const auto& complete = user_account_links::instance().login_complete) complete(in_platform_id, "");
}

// The register answer codes with their toasts; other failure codes show none.
struct register_fail_row {
  int result;
  std::string_view key;
};
constexpr register_fail_row REGISTER_FAILS[] = {
    {-3, "REGISTER_ERROR_NICKNAME_EXIST"},
    {-2, "REGISTER_ERROR_NICKNAME_LENGTH"},
    {-1, "REGISTER_ERROR_EMAIL_EXIST"},
    {0, "REGISTER_ERROR_PW_LENGTH"},
};

// Test for equality with 1, not for non-zero: 0 and the negative numbers are failure codes.
constexpr int RESULT_SUCC = 1;
// Means a wrong code in the two verify answers only; in the registration answer the same number
// stands for a nickname that exists.
constexpr int RESULT_VERIFY_DIFF = -3;

}  // namespace

// --- sending -------------------------------------------------------------------

int util_user_account::send(std::string_view in_name, lib_network::form_data in_form, handler in_handler,
                            bool in_is_unique) {
  // The transport is fetched for each request and may be null; the caller then sees 0, the same as
  // for rejected input.
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  return transport->send(in_name, std::move(in_form), answer_rows::bind_answer(*this, in_handler), false, in_is_unique);
}

// For the requests that make the server send a mail. Their pages have an address of their own, so
// the URL is built from the page name and passed along with it, and they go out as unique.
int util_user_account::send_mail(std::string_view in_page, lib_network::form_data in_form, handler in_handler) {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string url = lib_network::network_settings::instance().account_mail_url(in_page);
  return transport->send_with_url(in_page, url, std::move(in_form), answer_rows::bind_answer(*this, in_handler), false,
                                  true);
}

int util_user_account::register_account(const std::string& in_email, const std::string& in_pw,
                                        bool in_is_guest_connect) {
  // Stored before the input test, so even a rejected call changes it. It is read much later, in
  // verify_succ, after the mail and the code: it decides whether a guest's data is kept.
  is_guest_connect_after_register_ = in_is_guest_connect;
  if (in_email.empty() || in_pw.empty()) return 0;
  return send(packet_enum::USER_ACCOUNT_REGISTER_REQ, form_of({{"email", &in_email}, {"pw", &in_pw}}),
              &util_user_account::onRegisterAns, false);
}

int util_user_account::send_verify_mail(const std::string& in_email) {
  if (in_email.empty()) return 0;
  return send_mail(packet_enum::MAIL_REGISTER_VERIFY, form_of({{"email", &in_email}}),
                   &util_user_account::onSendVerifyMailAns);
}

int util_user_account::register_verify(const std::string& in_email, const std::string& in_code) {
  if (in_email.empty() || in_code.empty()) return 0;
  return send(packet_enum::USER_ACCOUNT_REGISTER_VERIFY_REQ, form_of({{"email", &in_email}, {"verify_code", &in_code}}),
              &util_user_account::onRegisterVerifyAns, false);
}

int util_user_account::login(const std::string& in_email, const std::string& in_pw, bool in_is_remember) {
  if (in_email.empty() || in_pw.empty()) return 0;
  // A named local, because form_of takes its address; it must live until the form is built.
  const std::string remember = in_is_remember ? "1" : "0";
  return send(packet_enum::USER_ACCOUNT_LOGIN_REQ,
              form_of({{"email", &in_email}, {"pw", &in_pw}, {"remember", &remember}}), &util_user_account::onLoginAns,
              false);
}

int util_user_account::login_auto(const std::string& in_email) {
  if (in_email.empty()) return 0;
  return send(packet_enum::USER_ACCOUNT_LOGIN_AUTO_REQ, form_of({{"email", &in_email}}),
              &util_user_account::onLoginAutoAns, false);
}

int util_user_account::logout(const std::string& in_email) {
  if (in_email.empty()) return 0;
  // No handler is given, so nothing here waits for the logout or reacts to its failure.
  return send(packet_enum::USER_ACCOUNT_LOGOUT_REQ, form_of({{"email", &in_email}}), nullptr, false);
}

int util_user_account::email_exist(const std::string& in_email) {
  if (in_email.empty()) return 0;
  return send(packet_enum::USER_ACCOUNT_EMAIL_EXIST_REQ, form_of({{"email", &in_email}}),
              &util_user_account::onEmailExistAns, false);
}

int util_user_account::nickname_get(const std::string& in_uid) {
  if (in_uid.empty()) return 0;
  return send(packet_enum::NICKNAME_GET_REQ, form_of({{"uid", &in_uid}}), &util_user_account::onNicknameGetAns, false);
}

// Looks up the game account behind a platform id, so that the player can confirm the switch by
// nickname before platform_update runs.
int util_user_account::nickname_get_using_platform_id(const std::string& in_platform_id) {
  if (in_platform_id.empty()) return 0;
  return send(packet_enum::NICKNAME_GET2_REQ, form_of({{"platform_id", &in_platform_id}}),
              &util_user_account::onNicknameGetUsingPlatformIdAns, false);
}

// First half of the password change: only its success answer opens the PW_CHANGE popup. pw_change
// is the request of the second half, and the recovery by mail arrives at the same popup.
int util_user_account::pw_change_verify(const std::string& in_email, const std::string& in_pw) {
  if (in_email.empty() || in_pw.empty()) return 0;
  return send(packet_enum::PW_CHANGE_VERIFY_REQ, form_of({{"email", &in_email}, {"pw", &in_pw}}),
              &util_user_account::onPwChangeVerifyAns, false);
}

int util_user_account::pw_change(const std::string& in_email, const std::string& in_pw) {
  if (in_email.empty() || in_pw.empty()) return 0;
  return send(packet_enum::PW_CHANGE_REQ, form_of({{"email", &in_email}, {"pw", &in_pw}}),
              &util_user_account::onPwChangeAns, false);
}

int util_user_account::email_find(const std::string& in_nickname) {
  if (in_nickname.empty()) return 0;
  // Shown before the request goes out, so that the hide in the answer handler cannot come first.
  owner_.show_loading();
  const int sent =
      send(packet_enum::EMAIL_FIND_REQ, form_of({{"nickname", &in_nickname}}), &util_user_account::onEmailFindAns, true);
  // A refused request has no answer that would hide the indicator again.
  if (sent != 1) owner_.hide_loading();
  return sent;
}

int util_user_account::pw_find(const std::string& in_email) {
  if (in_email.empty()) return 0;
  owner_.show_loading();
  const int sent =
      send_mail(packet_enum::MAIL_PW_FIND_VERIFY, form_of({{"email", &in_email}}), &util_user_account::onPwFindAns);
  // As in email_find, only a request that was sent gets an answer whose handler hides the
  // indicator.
  if (sent != 1) owner_.hide_loading();
  return sent;
}

int util_user_account::pw_find_verify(const std::string& in_email, const std::string& in_code) {
  if (in_email.empty() || in_code.empty()) return 0;
  return send(packet_enum::PW_FIND_VERIFY_REQ, form_of({{"email", &in_email}, {"verify_code", &in_code}}),
              &util_user_account::onPwFindVerifyAns, false);
}

// Tells the listeners that the running action is over without success. A popup that refuses clicks
// while it waits depends on this event to become usable again.
void util_user_account::action_fail() { owner_.dispatch_user_account_action_fail(); }

// --- registration --------------------------------------------------------------

void util_user_account::onRegisterAns(const packet* in_fields) {
  // Failure answers need three fields too, since the count is tested before the result code.
  if (count_of(in_fields) < 3) {
    owner_.server_error("user_account_register_ans");
    return;
  }
  const int result = result_of(in_fields);
  if (result != RESULT_SUCC) {
    action_fail();
    // The codes in the table differ from each other, so at most one toast appears without a break.
    // Example: -2 shows the nickname-length text, -7 shows nothing beyond the failure event.
    for (const register_fail_row& row : REGISTER_FAILS)
      if (row.result == result) toast(row.key);
    return;
  }
  // The address is taken from the answer, as this class does not keep the one that was sent.
  const std::string email = field(in_fields, 2);
  if (email.empty()) {
    owner_.server_error("user_account_register_ans. email");
    return;
  }
  // The verify popup opens as soon as the mail request is accepted, not when the mail has been
  // sent. A failure on the server shows up later, in onSendVerifyMailAns.
  if (send_verify_mail(email) == 1)
    show(index::USER_ACCOUNT_REGISTER_VERIFY, one_param(email));
  else
    owner_.server_error("user_account_register_ans. send email");
}

void util_user_account::onSendVerifyMailAns(const packet* in_fields) {
  // Success needs no step here, because the popup for the code is already open.
  const int result = result_of(in_fields);
  if (result != RESULT_SUCC) owner_.server_error("onSendVerifyMailAns. result " + std::to_string(result));
}

void util_user_account::onRegisterVerifyAns(const packet* in_fields) {
  // No field count is needed: a short answer gives -1 or an empty e-mail, and both end in a
  // failure branch.
  if (result_of(in_fields) == RESULT_SUCC) {
    const std::string email = field(in_fields, 2);
    if (email.empty())
      owner_.server_error("user_account_register_verify_ans. email");
    else
      verify_succ(email);
    return;
  }
  action_fail();
  if (result_of(in_fields) == RESULT_VERIFY_DIFF) toast("REGISTER_VERIFY_ERROR_DIFF");
}

void util_user_account::verify_succ(const std::string& in_email) {
  if (in_email.empty()) {
    owner_.server_error("user_account_register_verify_succ error. email");
    return;
  }
  // Closed first, so that nothing of the registration stays on screen over the login or the link
  // that follows.
  hide_all({index::USER_ACCOUNT_REGISTER, index::USER_ACCOUNT_REGISTER_VERIFY, index::USER_ACCOUNT_LOGIN,
            index::LOGIN_SELECT});
  game_info_mgr& info = game_info_mgr::instance();
  // A guest who registers without asking to connect gives up the guest data; with the flag set,
  // the data stays and is linked to the e-mail. The reset has to come before the calls below,
  // which would otherwise work with the old user info.
  if (!is_guest_connect_after_register_ && info.is_guest()) info.reset_user_info();
  const user_account_links& links = user_account_links::instance();
  // The e-mail serves as the login only when both conditions hold. In all other cases it is linked
  // to the current account as platform 0, if the link is set.
  if (links.get_is_pure_pc() && is_login_scene()) {
    login_complete(in_email);
  } else if (links.platform_add) {
    links.platform_add(PLATFORM_EMAIL, in_email);
  }
}

// --- login ---------------------------------------------------------------------

void util_user_account::onLoginAns(const packet* in_fields) {
  // A short answer leaves the popup refusing clicks; tell the player and let
  // them try again instead.
  if (count_of(in_fields) < 3) {
    action_fail();
    toast("");
    return;
  }
  if (result_of(in_fields) != RESULT_SUCC) {
    action_fail();
    toast("USER_ACCOUNT_LOGIN_FAIL");
    return;
  }
  // Closed as soon as the login succeeded, so the error for an empty id below appears without
  // them.
  hide_all({index::USER_ACCOUNT_REGISTER, index::USER_ACCOUNT_LOGIN, index::LOGIN_SELECT});
  const std::string platform_id = field(in_fields, 2);
  if (platform_id.empty()) {
    owner_.server_error("user_account_login_ans");
    return;
  }
  // In the login scene of a pure PC client the id completes the login. Otherwise a game account
  // may already be in use, so the one on the server is looked up first and the player is asked.
  if (user_account_links::instance().get_is_pure_pc() && is_login_scene())
    login_complete(platform_id);
  else
    nickname_get_using_platform_id(platform_id);
}

void util_user_account::onLoginAutoAns(const packet* in_fields) {
  if (count_of(in_fields) < 3) {
    owner_.server_error("onLoginAutoAns obj_list");
    return;
  }
  // A refused automatic login is no server error: the player chooses a way to log in by hand.
  if (result_of(in_fields) != RESULT_SUCC) {
    show(index::LOGIN_SELECT, nullptr);
    return;
  }
  const std::string email = field(in_fields, 2);
  if (!email.empty()) {
    login_complete(email);
    return;
  }
  // A success without an e-mail cannot complete the login. The platform id is dropped before the
  // error is raised, so the error path already finds it empty.
  game_info_mgr::instance().set_platform_id("");
  owner_.server_error("onLoginAutoAns email");
}

void util_user_account::onEmailExistAns(const packet* in_fields) {
  // A short answer sends no event at all, since an event with false would report the address as
  // not registered.
  if (count_of(in_fields) < 2) return;
  owner_.dispatch_user_account_email_exist(result_of(in_fields) == RESULT_SUCC);
}

// --- the server's game account ------------------------------------------------

void util_user_account::onNicknameGetAns(const packet* in_fields) {
  if (count_of(in_fields) < 3) {
    owner_.server_error("nickname_get_ans");
    return;
  }
  // This answer has the nickname in field 1 where others have the result code, so result_of must
  // not be used on it.
  const std::string server_nickname = field(in_fields, 1);
  const std::string uid = field(in_fields, 2);
  if (uid.empty()) {
    owner_.server_error("nickname_get_ans. uid");
    return;
  }
  const std::string& nickname = game_info_mgr::instance().nickname();
  // There is nothing to ask when the device has no nickname or both names agree. Example: "" or
  // "A" here with "A" on the server takes the uid at once; "B" here opens the confirmation.
  if (nickname.empty() || nickname == server_nickname) {
    if (const auto& take = user_account_links::instance().set_new_user) take(uid);
    return;
  }
  data_get_confirm(uid, server_nickname);
}

// Lets the player choose between the account on the device and the one on the server. The uid
// travels in the popup's parameters and comes back in onDataGetFromServer, so nothing has to be
// stored here.
void util_user_account::data_get_confirm(const std::string& in_uid, const std::string& in_server_nickname) {
  const game_info_mgr& info = game_info_mgr::instance();
  // Nicknames are players' own texts: shown escaped, never as markup.
  std::string desc = format_text(text_of("SERVER_DATA_GET_CONFIRM"), {ns_ui::escape_outside_text(info.nickname()),
                                                                      ns_ui::escape_outside_text(in_server_nickname)});
  // Added for guests only, and after the names were escaped, so that the colour markup of this
  // line is kept.
  if (info.is_guest()) desc += "\n" + util_mgr::instance().str_color(text_of("LOGOUT_WARNING"), "#FF0000");
  logic::enums::callback_with_obj ok;
  // The callbacks are bound to this object, so it must still exist when the player answers the
  // popup.
  ok.subscribe(this, &util_user_account::onDataGetFromServer);
  logic::enums::callback_with_obj cancel;
  cancel.subscribe(this, &util_user_account::onDataGetFromServerCancel);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("LOGIN"), desc, ok, one_param(in_uid), cancel,
                                                            nullptr, "",
                                                            user_account_links::instance().get_is_pure_pc());
}

void util_user_account::onDataGetFromServer(const obj_list& in_obj_list) {
  const std::string uid = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, std::string());
  if (const auto& take = user_account_links::instance().set_new_user) take(uid);
}

void util_user_account::onDataGetFromServerCancel(const obj_list&) {
  game_info_mgr& info = game_info_mgr::instance();
  // A guest who refuses stays a guest, so the id of the refused sign-in is cleared; a player who
  // is not a guest keeps the id.
  if (info.is_guest()) info.set_platform_id_common("");
  // A pure PC client can offer another login. Elsewhere the refusal leads to a question about
  // leaving the game, and its confirmation ends in onExit.
  if (user_account_links::instance().get_is_pure_pc()) {
    show(index::LOGIN_SELECT, nullptr);
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &util_user_account::onExit);
  ns_popup::popup_mgr::instance().show_common_popup(text_of("EXIT"), text_of("EXIT_CONFIRM2"), ok, nullptr, {},
                                                    nullptr, true, false);
}

void util_user_account::onExit(const obj_list&) { game_mgr::instance().quit(); }

// --- connect confirmation ------------------------------------------------------

void util_user_account::onNicknameGetUsingPlatformIdAns(const packet* in_fields) {
  if (count_of(in_fields) < 3) {
    owner_.server_error("onNicknameGetUsingPlatformIdAns");
    return;
  }
  // Here too field 1 is a nickname and not a result code. An id that is empty or STR_NONE leaves
  // nothing to switch to.
  const std::string platform_id = field(in_fields, 2);
  if (!has_value(platform_id)) {
    owner_.server_error("onNicknameGetUsingPlatformIdAns. platform_id");
    return;
  }
  platform_update_confirm(field(in_fields, 1), platform_id);
}

void util_user_account::platform_update_confirm(const std::string& in_nickname, const std::string& in_platform_id) {
  const std::string& nickname = game_info_mgr::instance().nickname();
  // The same nickname is taken as the same game account, so there is nothing to switch; the action
  // ends as failed and the player can go on.
  if (nickname == in_nickname) {
    action_fail();
    toast("CONNECT_ERROR_SAME");
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &util_user_account::onPlatformUpdate);
  logic::enums::callback_with_obj cancel;
  cancel.subscribe(this, &util_user_account::onPlatformUpdateCancel);
  // The platform id is passed as the popup's parameter and read back in onPlatformUpdate; both
  // nicknames are escaped before they enter the text.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("OPTION_CONNECT"), format_text(text_of("CONNECT_CONFIRM"),
                                               {ns_ui::escape_outside_text(nickname), ns_ui::escape_outside_text(in_nickname)}), ok,
      one_param(in_platform_id), cancel, nullptr, text_of("CONNECT"), true);
}

void util_user_account::onPlatformUpdate(const obj_list& in_obj_list) {
  const std::string platform_id = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, std::string());
  const auto& update = user_account_links::instance().platform_update;
  // Only a request that was really sent (1) ends quietly. An unset link and a refused request both
  // go on to the failure below, which releases the waiting popup.
  if (update && update(platform_id) == 1) return;
  toast("");
  action_fail();
}

// A cancel counts as a failed action, so that the popup underneath accepts clicks again.
void util_user_account::onPlatformUpdateCancel(const obj_list&) { action_fail(); }

// --- password ------------------------------------------------------------------

void util_user_account::onPwChangeVerifyAns(const packet* in_fields) {
  if (result_of(in_fields) != RESULT_SUCC) {
    action_fail();
    toast("PW_CHANGE_VERIFY_FAIL_PW");
    return;
  }
  const std::string email = field(in_fields, 2);
  if (email.empty()) {
    action_fail();
    toast("ERROR_NONE");
    return;
  }
  // The e-mail moves on as the parameter of the next popup, since pw_change needs it again
  // together with the new password.
  ns_popup::popup_mgr::instance().hide(index::PW_CHANGE_VERIFY, true);
  show(index::PW_CHANGE, one_param(email));
}

void util_user_account::onPwChangeAns(const packet* in_fields) {
  if (result_of(in_fields) != RESULT_SUCC) {
    toast("ERROR_NONE");
    action_fail();
    return;
  }
  ns_popup::popup_mgr::instance().hide(index::PW_CHANGE, true);
  // The text is looked up here, unlike in toast, which passes on the key.
  ns_notice::notice_mgr::instance().show_notice(text_of("PW_CHANGE_SUCC"));
}

void util_user_account::onPwFindAns(const packet* in_fields) {
  // Comes before every return, so that the indicator goes away even for a missing or failed
  // answer.
  owner_.hide_loading();
  if (result_of(in_fields) != RESULT_SUCC) {
    toast("PW_FIND_ERROR_NONE");
    action_fail();
    return;
  }
  const std::string email = field(in_fields, 2);
  if (email.empty()) {
    toast("ERROR_NONE");
    action_fail();
    return;
  }
  ns_popup::popup_mgr::instance().hide(index::PW_FIND, true);
  // The code popup receives the address, because pw_find_verify has to send it along with the
  // code.
  show(index::PW_FIND_VERIFY, one_param(email));
}

void util_user_account::onPwFindVerifyAns(const packet* in_fields) {
  if (result_of(in_fields) != RESULT_SUCC) {
    action_fail();
    // Only -3 has a text of its own; another failure code just releases the popup.
    if (result_of(in_fields) == RESULT_VERIFY_DIFF) toast("REGISTER_VERIFY_ERROR_DIFF");
    return;
  }
  const std::string email = field(in_fields, 2);
  if (email.empty()) {
    owner_.server_error("onPwFindVerifyAns. email");
    return;
  }
  ns_popup::popup_mgr::instance().hide(index::PW_FIND_VERIFY, true);
  // Recovery joins the normal password change here: the same popup with the same parameter as
  // after onPwChangeVerifyAns.
  show(index::PW_CHANGE, one_param(email));
}

// --- e-mail lookup -------------------------------------------------------------

void util_user_account::onEmailFindAns(const packet* in_fields) {
  owner_.hide_loading();
  // May be read before the result is tested, as a missing field gives an empty text. A success
  // code with STR_NONE as the address still counts as not found.
  const std::string email = field(in_fields, 2);
  if (result_of(in_fields) != RESULT_SUCC || !has_value(email)) {
    toast("EMAIL_NOT_EXIST2");
    action_fail();
    return;
  }
  // The address comes from the answer, so it is escaped like a nickname before it is shown.
  ns_popup::popup_mgr::instance().show_common_popup(text_of("EMAIL"), text_of("EMAIL") + "\n" + ns_ui::escape_outside_text(email));
  ns_popup::popup_mgr::instance().hide(index::EMAIL_FIND, true);
}

}  // namespace ns_network
