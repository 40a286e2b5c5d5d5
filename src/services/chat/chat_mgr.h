#pragma once
// ns_chat::chat_mgr: the chat's entry. `init` (the lobby's start-up, every
// visit) makes the connection once per run; the popup sends through
// `send_msg` and listens to the three events. The player's sender id in
// the chat is `my_chat_id` (chat_id.h), never the uid.
#include <memory>
#include <string>

#include "frame/multicast_event.h"
#include "services/chat/chat_data.h"

namespace ns_chat {

class chat_socket;

class chat_mgr {
 public:
  static chat_mgr& instance();
  ~chat_mgr();

  // 1 when it made the socket now; 0 when one exists.
  int init();
  // 0 without a socket or for an empty text; else chat_socket::send_msg.
  int send_msg(const std::string& in_text);
  // A socket exists and is connected.
  bool is_connect() const;
  const chat_socket* socket() const { return socket_.get(); }
  // The player's public chat id (empty before login).
  std::string my_chat_id() const;

  multicast_event<void()> event_connect;
  multicast_event<void(chat_enum::channel, const chat_data_ptr&)> event_msg_add;
  multicast_event<void()> event_refresh;
  // Each 0 when nobody listens; the message one also for channel NONE or no message.
  int dispatch_connect() { return event_connect.dispatch() ? 1 : 0; }
  int dispatch_msg_add(chat_enum::channel in_channel, const chat_data_ptr& in_data);
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }

  // Tests only: no socket, so the next init connects again.
  void close_for_test();

 private:
  chat_mgr();
  std::unique_ptr<chat_socket> socket_;
};

}  // namespace ns_chat
