#pragma once
// One TCP connection of the chat, plain or over TLS, never blocking: the
// connection, the TLS handshake, reads and writes all make progress in
// `step` and `read_into`, called from the frame. TLS checks the server's
// certificate against the system's roots and its name against the host.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ns_chat {

class chat_stream {
 public:
  enum class state { connecting, open, failed };

  // Starts connecting; failed at once when the host does not resolve or no
  // socket can be made.
  chat_stream(const std::string& in_host, uint16_t in_port, bool in_is_tls);
  ~chat_stream();
  chat_stream(const chat_stream&) = delete;
  chat_stream& operator=(const chat_stream&) = delete;

  // Moves the connection and the written bytes on; the state after it.
  state step();
  state current() const { return state_; }
  // Appends what arrived; false once the peer closed or the connection failed.
  bool read_into(std::string& io_out);
  // Queues bytes; they leave in this call as far as the socket takes them.
  void write(std::string_view in_bytes);
  const std::string& error() const { return error_; }

 private:
  struct tls;
  state fail(std::string in_why);
  state step_connect();
  state step_tls();
  void flush();

  int fd_ = -1;
  state state_ = state::connecting;
  bool is_tcp_open_ = false;
  std::string host_;
  std::unique_ptr<tls> tls_;
  std::string out_;
  std::string error_;
};

}  // namespace ns_chat
