#pragma once
// ns_chat::chat_data_mgr: the last MAX_ITEM_COUNT messages of each channel,
// oldest first. A message is stored once (`is_same`), only on the player's
// own guild channel (team and grade), and not from a banned sender. Logout
// empties both lists (the lists stay). Main thread only.
#include <cstddef>
#include <deque>
#include <memory>

#include "frame/data_struct.h"
#include "services/chat/chat_data.h"

namespace ns_chat {

struct channel_comparer {
  size_t operator()(chat_enum::channel in_channel) const { return static_cast<size_t>(in_channel); }
  bool operator()(chat_enum::channel a, chat_enum::channel b) const { return a == b; }
};

class chat_data_mgr {
 public:
  using message_list = std::deque<chat_data_ptr>;

  static chat_data_mgr& instance();

  // The channel's list; null for a channel without one.
  const message_list* get_list(chat_enum::channel in_channel) const;
  // 1 when stored; 0 for no message, a channel without a list, another
  // guild channel, a message already stored or a banned sender.
  int add_data(chat_data_ptr in_data);
  // Empties every channel's list.
  void reset();

 private:
  chat_data_mgr();
  data_struct<chat_enum::channel, std::shared_ptr<message_list>, channel_comparer> items_;
};

}  // namespace ns_chat
