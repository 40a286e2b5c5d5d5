#pragma once
// ns_chat::chat_socket: the chat's one connection to the chat server
// (network_settings::chat_address, ws for http on loopback, wss for https),
// polled in the current app's http tick. Connected messages raise
// chat_mgr's events; a lost connection clears `is_connect` until the
// client has joined again (which raises event_connect once more).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class app;
}

namespace ns_chat {

class sio_client;

class chat_socket {
 public:
  static constexpr std::string_view TAG = "ns_chat.chat_socket";
  static constexpr std::string_view EVENT_SEND = "message";
  static constexpr std::string_view EVENT_UPDATE = "update";

  // Starts connecting to the address; an address outside the url policy
  // makes no socket (one diagnostics line).
  explicit chat_socket(std::string_view in_address);
  ~chat_socket();
  chat_socket(const chat_socket&) = delete;
  chat_socket& operator=(const chat_socket&) = delete;

  bool is_connect() const { return is_connect_; }
  bool has_socket() const { return socket_ != nullptr; }
  // 0 without a socket, while not connected or for an empty text; else emits "message".
  int send_msg(const std::string& in_text);
  // Forgets the socket (the connection ends with it).
  void dispose();
  void poll();

 private:
  void onConnect();
  void onLost();
  void onEvent(const std::string& in_event, const std::string& in_text);
  bool is_attached_to_current() const;

  std::unique_ptr<sio_client> socket_;
  bool is_connect_ = false;
  engine::app* app_ = nullptr;
  uint64_t app_serial_ = 0;
  int hook_id_ = 0;
};

}  // namespace ns_chat
