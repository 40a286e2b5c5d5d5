#pragma once
// The WebSocket opening handshake of the chat connection: the upgrade
// request, and the check of the server's answer (status 101, the upgrade
// headers and the Sec-WebSocket-Accept derived from our key).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ns_chat::ws {

// The answer header is at most this long.
inline constexpr size_t MAX_HANDSHAKE_SIZE = 16u << 10;

// An address split for the connection: "http://host:port/path".
struct endpoint {
  bool is_tls = false;
  std::string host;       // without brackets
  std::string host_header;  // as the Host header wants it
  uint16_t port = 0;
  std::string path;       // the address's own path, no trailing "/"
};
// Nothing for an address outside the url policy or one that does not parse.
std::optional<endpoint> parse_endpoint(std::string_view in_address);

// The base64 of SHA-1 of key + the protocol's GUID.
std::string accept_of(std::string_view in_key);
std::string upgrade_request(const endpoint& in_endpoint, std::string_view in_target, std::string_view in_key);

// Where the answer header ends (past its blank line), or npos while incomplete.
size_t header_end(std::string_view in_bytes);
// The header is a proper 101 answer for the key.
bool is_upgrade_answer(std::string_view in_header, std::string_view in_key);

}  // namespace ns_chat::ws
