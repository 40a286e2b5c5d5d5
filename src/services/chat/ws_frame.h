#pragma once
// WebSocket framing for the chat connection (client side): frames the
// client sends are masked; frames of the server are unmasked. The decoder
// takes bytes as they arrive and gives whole messages; it never reads past
// what it was given and holds at most MAX_FRAME_SIZE of payload: a larger
// frame or message is an error that closes the connection.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ns_chat::ws {

inline constexpr size_t MAX_FRAME_SIZE = 64u << 10;

enum class opcode : uint8_t { continuation = 0x0, text = 0x1, binary = 0x2, close = 0x8, ping = 0x9, pong = 0xA };

using mask_key = std::array<uint8_t, 4>;

// One client frame, final, masked with the key.
std::string encode(opcode in_opcode, std::string_view in_payload, const mask_key& in_mask);
void encode_into(opcode in_opcode, std::string_view in_payload, const mask_key& in_mask, std::string& io_out);

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF), as a text frame's payload must be.
bool is_valid_utf8(std::string_view in_text);

class decoder {
 public:
  enum class result { need_more, text, binary, ping, pong, close, error };

  void feed(std::string_view in_bytes) { buffer_.append(in_bytes); }
  // The next whole message or control frame; its payload in `payload()`.
  // After `error` the decoder stays in error.
  result next();
  const std::string& payload() const { return payload_; }
  // Why the last `error` came.
  std::string_view error_text() const { return error_; }
  size_t buffered() const { return buffer_.size() - read_; }
  void reset();

 private:
  result fail(std::string_view in_why);

  std::string buffer_;
  size_t read_ = 0;
  std::string payload_;
  std::string message_;        // fragments of a message so far
  opcode message_opcode_ = opcode::continuation;
  bool in_message_ = false;
  std::string_view error_;
};

}  // namespace ns_chat::ws
