#pragma once
// The text packets of the chat connection: Engine.IO 4 packets carried one
// per WebSocket text message, and inside its message packets ("4") the
// Socket.IO packets of the main namespace. Only what the chat uses is read:
// the open packet, close, ping, the namespace join and leave, and events
// whose first argument is a text. Anything else (binary events, acks, other
// namespaces, non-text arguments) decodes as `ignored`.
#include <cstdint>
#include <string>
#include <string_view>

namespace ns_chat::sio {

enum class kind { ignored, open, close, ping, joined, left, join_refused, event };

// The longest ping interval, and the longest ping timeout, the client waits
// by: a server's larger figure counts as this.
inline constexpr int32_t MAX_PING_MS = 10 * 60 * 1000;

struct open_info {
  std::string sid;
  int32_t ping_interval_ms = 0;
  int32_t ping_timeout_ms = 0;
  int64_t max_payload = 0;
};

struct packet {
  kind type = kind::ignored;
  open_info open;      // kind::open
  std::string event;   // kind::event: its name
  std::string text;    // kind::event: its first argument
};

// Never reads past the text; a damaged packet is `ignored` (a damaged open
// packet too: its values are needed, so it reads as ignored, not as open).
packet decode(std::string_view in_text);

// "3", "40", "41" and 42["name","text"].
inline constexpr std::string_view PONG = "3";
inline constexpr std::string_view JOIN = "40";
inline constexpr std::string_view LEAVE = "41";
std::string encode_event(std::string_view in_event, std::string_view in_text);

}  // namespace ns_chat::sio
