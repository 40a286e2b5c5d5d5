/*
 * Splits an address into an endpoint, writes the upgrade request and judges the server's answer.
 * The steps run in that order: the received bytes go to header_end until it finds the blank line,
 * and the header then goes to is_upgrade_answer. That check needs the very key the request
 * carried, because the expected accept value is computed from it.
 */
#include "services/chat/ws_handshake.h"

#include <openssl/sha.h>

#include <cctype>
#include <charconv>

#include "frame/encoding_helper.h"
#include "network/url_policy.h"

namespace ns_chat::ws {
namespace {

// Fixed by the WebSocket standard: the server appends the same text to the key, so with any other
// value no answer would match.
constexpr std::string_view GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string lower(std::string_view in_text) {
  std::string out(in_text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes from 0x80 up have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view in_text) {
  while (!in_text.empty() && (in_text.front() == ' ' || in_text.front() == '\t')) in_text.remove_prefix(1);
  while (!in_text.empty() && (in_text.back() == ' ' || in_text.back() == '\t' || in_text.back() == '\r'))
    in_text.remove_suffix(1);
  return in_text;
}

// The whole text must be a number from 1 to 65535: "80a", "0" and "65536" fail, and out_port then
// keeps its value.
bool parse_port(std::string_view in_text, uint16_t& out_port) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), value);
  if (error != std::errc() || end != in_text.data() + in_text.size() || value == 0 || value > 65535) return false;
  out_port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

std::optional<endpoint> parse_endpoint(std::string_view in_address) {
  if (!lib_network::is_allowed_url(in_address)) return std::nullopt;
  endpoint out;
  const size_t scheme_end = in_address.find("://");
  out.is_tls = lower(in_address.substr(0, scheme_end)) == "https";
  std::string_view rest = in_address.substr(scheme_end + 3);
  // From host:8080/chat/?x=1 the authority is host:8080 and the path ends up as /chat, with the
  // query and the trailing slash cut off.
  const size_t path_at = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, path_at);
  std::string_view path = path_at == std::string_view::npos ? std::string_view() : rest.substr(path_at);
  path = path.substr(0, path.find_first_of("?#"));
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // With user:pw@host the colon split below would take "user" for the host.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  out.port = out.is_tls ? 443 : 80;
  std::string_view port_text;
  // Colons inside the brackets belong to an IPv6 host, so a port is looked for only behind the
  // closing bracket.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port_text = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port_text = authority.substr(colon + 1);
  }
  // An empty port, as in "host:", keeps the 443 or 80 set above.
  if (out.host.empty() || (!port_text.empty() && !parse_port(port_text, out.port))) return std::nullopt;
  out.host_header = std::string(authority);
  out.path = std::string(path);
  return out;
}

std::string accept_of(std::string_view in_key) {
  std::string input(in_key);
  input.append(GUID);
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
  // The 20 raw digest bytes are encoded, not their hex text; the explicit length matters because a
  // digest may contain zero bytes.
  return encoding_helper::base64_encoding(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

// Only host_header is taken from the endpoint; its path is not added, so in_target must already be
// the full request target.
std::string upgrade_request(const endpoint& in_endpoint, std::string_view in_target, std::string_view in_key) {
  std::string out = "GET ";
  out += in_target;
  out += " HTTP/1.1\r\nHost: ";
  out += in_endpoint.host_header;
  out += "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: ";
  out += in_key;
  out += "\r\nSec-WebSocket-Version: 13\r\n\r\n";
  return out;
}

size_t header_end(std::string_view in_bytes) {
  const size_t at = in_bytes.find("\r\n\r\n");
  return at == std::string_view::npos ? std::string_view::npos : at + 4;
}

bool is_upgrade_answer(std::string_view in_header, std::string_view in_key) {
  size_t line_end = in_header.find("\r\n");
  if (line_end == std::string_view::npos) return false;
  const std::string_view status = in_header.substr(0, line_end);
  // A prefix test, as the reason phrase after the code is free text.
  if (!status.starts_with("HTTP/1.1 101")) return false;
  bool has_upgrade = false;
  bool has_connection = false;
  bool has_accept = false;
  const std::string expected = accept_of(in_key);
  size_t at = line_end + 2;
  while (at < in_header.size()) {
    line_end = in_header.find("\r\n", at);
    if (line_end == std::string_view::npos) line_end = in_header.size();
    const std::string_view line = in_header.substr(at, line_end - at);
    at = line_end + 2;
    const size_t colon = line.find(':');
    // This also passes over the blank line that ends the header.
    if (colon == std::string_view::npos) continue;
    const std::string name = lower(trim(line.substr(0, colon)));
    const std::string_view value = trim(line.substr(colon + 1));
    if (name == "upgrade") has_upgrade = lower(value) == "websocket";
    // Connection may be a list such as "keep-alive, Upgrade", so the word is searched for rather
    // than compared.
    if (name == "connection") has_connection = lower(value).find("upgrade") != std::string::npos;
    // Compared without lowering, because base64 is case-sensitive.
    if (name == "sec-websocket-accept") has_accept = value == expected;
  }
  return has_upgrade && has_connection && has_accept;
}

}  // namespace ns_chat::ws
