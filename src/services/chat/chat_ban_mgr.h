#pragma once
// ns_chat::chat_ban_mgr: the banned senders of this run, never emptied.
// An entry is what the game server or the player named: a uid (the game
// server's lists) or a sender id as received (the player's own bans). A
// sender matches when it equals an entry or the entry's chat id.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ns_chat {

class chat_ban_mgr {
 public:
  static chat_ban_mgr& instance();

  // False for an empty sender.
  bool is_exist(std::string_view in_sender) const;
  // 0 for an empty or already banned entry; else stores it, raises
  // chat_mgr::event_refresh and returns 1.
  int add_item(const std::string& in_uid);
  const std::vector<std::string>& items() const { return items_; }
  // Tests only: no bans.
  void clear_for_test();

 private:
  chat_ban_mgr() = default;

  std::vector<std::string> items_;
  std::unordered_set<std::string> entries_;
  // The entries and their chat ids, for the lookup of every received message.
  std::unordered_set<std::string> matches_;
};

}  // namespace ns_chat
