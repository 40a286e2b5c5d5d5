/*
 * Decides whether an address may be posted to by cutting it down to its host. The text is lowered
 * once, the scheme picks the rule, and host_of strips user info and port before the comparison.
 */
#include "network/url_policy.h"

#include <array>
#include <cctype>
#include <string>

namespace lib_network {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, hence the cast through unsigned char for bytes above
  // 0x7f.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The host part of an authority, without user info or port.
std::string_view host_of(std::string_view authority) {
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // A bracketed IPv6 host contains colons itself: "[::1]:80" must give "[::1]", not "[".
  if (authority.starts_with('[')) {
    size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

bool has_control_or_space(std::string_view text) {
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

bool is_allowed_url(std::string_view in_url) {
  if (has_control_or_space(in_url)) return false;
  const std::string url = lower(in_url);
  std::string_view rest;
  bool is_https = false;
  if (url.starts_with("https://")) {
    rest = std::string_view(url).substr(8);
    is_https = true;
  } else if (url.starts_with("http://")) {
    rest = std::string_view(url).substr(7);
  } else {
    return false;
  }
  std::string_view host = host_of(rest.substr(0, rest.find_first_of("/?#")));
  if (host.empty()) return false;
  if (is_https) return true;
  static constexpr std::array<std::string_view, 3> loopback = {"127.0.0.1", "localhost", "[::1]"};
  for (auto name : loopback)
    if (host == name) return true;
  return false;
}

}  // namespace lib_network
