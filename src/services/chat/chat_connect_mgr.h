#pragma once
// ns_chat::chat_connect_mgr: "chat_ban_get_req" (uid, db_idx; unique, once
// per run) and "chat_ban_set_req" (uid, ban_uid, msg, db_idx). Neither
// answer goes to the server-error path: a failed ban list is left as it
// was, a ban's answer is a toast.
#include <string>

#include "network/packet_types.h"
#include "services/chat/util_packet_retrieve.h"

namespace ns_chat {

class chat_connect_mgr {
 public:
  static chat_connect_mgr& instance();

  // Sends the ban list request the first time only (the flag is set before
  // the send and never cleared); 0 then, else the transport's answer.
  int ban_get();
  // Both must be non-empty; the sender id as received and the message text.
  int ban_add(const std::string& in_ban_uid, const std::string& in_msg);
  int ban_global_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.ban_global_retrieve(in_fields, io_index);
  }
  int ban_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.ban_retrieve(in_fields, io_index);
  }
  void onBanGetAns(const lib_network::packet* in_fields);
  void onBanSetAns(const lib_network::packet* in_fields);
  bool did_ban_get() const { return did_ban_get_; }
  // Tests only: the list may be asked for again.
  void reset_for_test() { did_ban_get_ = false; }

 private:
  chat_connect_mgr() = default;
  util_packet_retrieve util_retrieve_;
  bool did_ban_get_ = false;
};

}  // namespace ns_chat
