#include "services/chat/chat_ban_mgr.h"

#include "services/chat/chat_id.h"
#include "services/chat/chat_mgr.h"

namespace ns_chat {

chat_ban_mgr& chat_ban_mgr::instance() {
  static chat_ban_mgr mgr;
  return mgr;
}

bool chat_ban_mgr::is_exist(std::string_view in_sender) const {
  // A heterogeneous lookup needs a transparent hash; one copy per message is cheap enough.
  return !in_sender.empty() && matches_.contains(std::string(in_sender));
}

int chat_ban_mgr::add_item(const std::string& in_uid) {
  if (in_uid.empty() || !entries_.insert(in_uid).second) return 0;
  items_.push_back(in_uid);
  matches_.insert(in_uid);
  matches_.insert(chat_id_of(in_uid));
  chat_mgr::instance().dispatch_refresh();
  return 1;
}

void chat_ban_mgr::clear_for_test() {
  items_.clear();
  entries_.clear();
  matches_.clear();
}

}  // namespace ns_chat
