/*
 * Sends the three nickname requests and acts on their answers. Each request method checks its
 * arguments, fills a form and goes through send(), which binds the answer handler to this object.
 * The game state takes a new nickname only from an accepted answer whose stored text also meets
 * the length rule. The other outcomes of the two setting requests end in refused() or in the
 * session's server-error path.
 */
#include "network/util_nickname.h"

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/nickname_length.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;

int result_of(const lib_network::packet& in_fields) { return util_mgr::instance().convert_to_int(in_fields, 1); }
// A missing field reads as empty text, which the length rule refuses, so the callers need no
// separate test for it.
std::string field_2(const lib_network::packet& in_fields) {
  return in_fields.size() > 2 ? in_fields[2] : std::string();
}

}  // namespace

int util_nickname::send(std::string_view in_name, const lib_network::form_data& in_form,
                        void (util_nickname::*in_handler)(const lib_network::packet*)) {
  lib_network::http_connect* transport = owner_.transport();
  // Without a transport nothing is sent and the result is 0, the same as for refused arguments.
  if (!transport) return 0;
  return transport->send(in_name, in_form, answer_rows::bind_answer(*this, in_handler), false, false);
}

// Shared by the first nickname and the paid change; whatever the result number was, the player
// sees the same notice.
void util_nickname::refused() {
  owner_.dispatch_user_account_action_fail();
  ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
}

// --- taken? -------------------------------------------------------------------

int util_nickname::nickname_exist(const std::string& in_nickname) {
  // add_item would leave an empty nickname out and the request would go without it, so it stops
  // here.
  if (in_nickname.empty()) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "nickname", in_nickname);
  return send(packet_enum::NICKNAME_EXIST_REQ, form, &util_nickname::onNicknameExistAns);
}

void util_nickname::onNicknameExistAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) {
    owner_.server_error("onNicknameExistAns obj_list");
    return;
  }
  // Exactly 1 means taken; any other number is reported as not taken.
  owner_.dispatch_nickname_exist(result_of(*in_fields) == 1);
}

// --- the first nickname ------------------------------------------------------------

int util_nickname::nickname_set(const std::string& in_nickname) {
  if (in_nickname.empty()) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "nickname", in_nickname);
  return send(packet_enum::NICKNAME_SET_REQ, form, &util_nickname::onNicknameSetAns);
}

void util_nickname::onNicknameSetAns(const lib_network::packet* in_fields) {
  // The size is tested before the result, so an answer of two fields takes the server-error path
  // whatever its result says.
  if (!in_fields || in_fields->size() <= 2) {
    owner_.server_error("nickname_set_ans");
    return;
  }
  if (result_of(*in_fields) != 1) {
    refused();
    return;
  }
  ns_popup::popup_mgr::instance().hide(index::NICKNAME_MAKE, true);
  // The name is taken from the answer, not from what was typed, so the game shows what the server
  // stored.
  const std::string stored = field_2(*in_fields);
  if (!nickname_length::is_allowed(stored)) {  // empty, or none the player could have chosen
    owner_.server_error("nickname_set_ans. nickname " + nickname_length::why_refused(stored));
    return;
  }
  // Set before the event, so its listeners already read the new nickname.
  game_info_mgr::instance().set_nickname(stored);
  owner_.dispatch_nickname_set_succ();
}

// --- a paid change ------------------------------------------------------------------

int util_nickname::nickname_change(const std::string& in_nickname, int in_goods_type, int in_goods_index,
                                   int64_t in_goods_value) {
  // Index 0 and a value of 1 are the lowest that pass; for the type only -1 is refused.
  if (in_goods_index < 0 || in_goods_type == -1 || in_nickname.empty() || in_goods_value < 1) return 0;
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "nickname", in_nickname);
  net.add_item(form, "goods_type", std::to_string(in_goods_type));
  net.add_item(form, "goods_index", std::to_string(in_goods_index));
  net.add_item(form, "goods_value", std::to_string(in_goods_value));
  net.add_item(form, "db_idx", owner_.str_db_index());
  return send(packet_enum::NICKNAME_CHANGE_REQ, form, &util_nickname::onNicknameChangeAns);
}

void util_nickname::onNicknameChangeAns(const lib_network::packet* in_fields) {
  // Unlike the first nickname, an absent answer counts as a refusal here, not as a server error.
  if (!in_fields || result_of(*in_fields) != 1) {
    refused();
    return;
  }
  const std::string stored = field_2(*in_fields);
  // Stopping here keeps the old nickname and leaves the three popups open, since they are hidden
  // only after the name is set.
  if (!nickname_length::is_allowed(stored)) {  // empty, or none the player could have chosen
    owner_.server_error("nickname_change_ans. nickname " + nickname_length::why_refused(stored));
    return;
  }
  game_info_mgr::instance().set_nickname(stored);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("NICKNAME_CHANGE_SUCC"));
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (index shown : {index::NICKNAME_CHANGE, index::ACCOUNT_MANAGE, index::OPTION}) popups.hide(shown, true);
}

}  // namespace ns_network
