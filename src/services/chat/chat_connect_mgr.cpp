#include "services/chat/chat_connect_mgr.h"

#include "frame/lang_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "services/chat/chat_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_chat {

using ns_network::game_request;

chat_connect_mgr& chat_connect_mgr::instance() {
  static chat_connect_mgr mgr;
  return mgr;
}

int chat_connect_mgr::ban_get() {
  if (did_ban_get_) return 0;
  did_ban_get_ = true;
  return game_request().add_db_idx().send(ns_network::packet_enum::CHAT_BAN_GET_REQ,
                                          ns_network::answer_rows::bind_answer(*this, &chat_connect_mgr::onBanGetAns),
                                          true)
             ? 1
             : 0;
}

int chat_connect_mgr::ban_add(const std::string& in_ban_uid, const std::string& in_msg) {
  if (in_ban_uid.empty() || in_msg.empty()) return 0;
  return game_request()
                 .add("ban_uid", in_ban_uid)
                 .add("msg", in_msg)
                 .add_db_idx()
                 .send(ns_network::packet_enum::CHAT_BAN_SET_REQ,
                       ns_network::answer_rows::bind_answer(*this, &chat_connect_mgr::onBanSetAns), false)
             ? 1
             : 0;
}

void chat_connect_mgr::onBanGetAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) return;
  int index = 1;
  util_retrieve_.ban_global_retrieve(in_fields, index);
  util_retrieve_.ban_retrieve(in_fields, index);
  chat_mgr::instance().dispatch_refresh();
}

void chat_connect_mgr::onBanSetAns(const lib_network::packet* in_fields) {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (game_request::result_of(in_fields) == 1)
    notices.show_notice(lang_mgr::instance().get_text("BAN_SUCC_NOTICE"));
  else
    notices.show_error_notice("");
}

}  // namespace ns_chat
