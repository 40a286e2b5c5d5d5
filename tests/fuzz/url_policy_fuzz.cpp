// Any address text: the policy answers without crashing, and every plain-http
// address it lets through is one that libcurl itself reads as going to this
// machine, so no difference between the two parsers lets a request leave it.
#include <curl/curl.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "network/url_policy.h"

namespace {

std::string lower(std::string_view in_text) {
  std::string out(in_text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The scheme and host as libcurl reads them; false when it cannot read the address.
bool curl_parts(const std::string& in_url, std::string& out_scheme, std::string& out_host) {
  CURLU* url = curl_url();
  bool ok = curl_url_set(url, CURLUPART_URL, in_url.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  char* host = nullptr;
  ok = ok && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
       curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  if (ok) {
    out_scheme = lower(scheme);
    out_host = lower(host);
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(url);
  return ok;
}

bool is_loopback_host(std::string_view in_host) {
  static constexpr std::array<std::string_view, 3> names = {"127.0.0.1", "localhost", "[::1]"};
  for (std::string_view name : names)
    if (in_host == name) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz_support::as_text(data, size);
  if (!lib_network::is_allowed_url(text)) return 0;
  // libcurl is handed a C string: an address with a NUL in it must not pass.
  if (text.find('\0') != std::string_view::npos) std::abort();
  std::string scheme;
  std::string host;
  if (!curl_parts(std::string(text), scheme, host)) return 0;  // libcurl would not send it either
  if (scheme != "https" && scheme != "http") std::abort();
  if (scheme == "http" && !is_loopback_host(host)) std::abort();
  return 0;
}
