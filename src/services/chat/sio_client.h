#pragma once
// ns_chat::sio_client: a Socket.IO client (protocol 5 over Engine.IO 4, the
// WebSocket transport only) for one address, polled from the frame: it
// connects, upgrades, reads the open packet, joins the main namespace
// ("40"), answers each ping "2" with "3", and hands over the events whose
// first argument is a text.
//
// The handshake key and every frame's mask come from the kernel's secure
// random source. A close frame of the server is answered with a close frame.
// Only valid UTF-8 is sent. The open packet's ping interval and timeout count
// up to 10 minutes each.
//
// A connection that closes, fails, sends a frame over 64 KiB or no ping
// within pingInterval + pingTimeout is lost: `on_lost` runs (when it had
// joined) and the client tries again after 1, 2, 4 ... 30 s, counted from
// the last success. A try that has not joined within 10 s has failed.
// Time is the real (steady) clock unless a clock is given.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/chat/sio_packet.h"
#include "services/chat/ws_frame.h"
#include "services/chat/ws_handshake.h"

namespace ns_chat {

class chat_stream;

class sio_client {
 public:
  static constexpr std::string_view TAG = "ns_chat.sio_client";
  static constexpr double CONNECT_TIMEOUT_SECONDS = 10.0;
  static constexpr double MAX_RETRY_DELAY_SECONDS = 30.0;

  using clock = std::function<double()>;
  struct handlers {
    std::function<void()> on_connect;
    std::function<void()> on_lost;
    std::function<void(const std::string& in_event, const std::string& in_text)> on_event;
  };

  // The first try starts at the first poll.
  sio_client(ws::endpoint in_endpoint, handlers in_handlers, clock in_clock = nullptr);
  ~sio_client();
  sio_client(const sio_client&) = delete;
  sio_client& operator=(const sio_client&) = delete;

  void poll();
  bool is_joined() const { return phase_ == phase::joined; }
  // Sends the event; 0 while not joined or for a text the server would not
  // take (too long, or not valid UTF-8).
  int emit(std::string_view in_event, std::string_view in_text);
  // When the next try starts (while waiting), in the client's clock.
  double retry_at() const { return retry_at_; }
  int failures_in_a_row() const { return failures_; }

 private:
  enum class phase { waiting, connecting, upgrading, opening, joining, joined };

  void start();
  void lose(std::string_view in_why);
  bool read_frames();
  bool on_text(std::string_view in_text);
  void send_frame(ws::opcode in_opcode, std::string_view in_payload);
  void answer_close();
  double now() const { return clock_(); }

  ws::endpoint endpoint_;
  handlers handlers_;
  clock clock_;
  phase phase_ = phase::waiting;
  std::unique_ptr<chat_stream> stream_;
  std::string key_;
  std::string in_;
  ws::decoder decoder_;
  sio::open_info open_;
  double started_at_ = 0.0;
  double last_ping_at_ = 0.0;
  double retry_at_ = 0.0;
  int failures_ = 0;
};

}  // namespace ns_chat
