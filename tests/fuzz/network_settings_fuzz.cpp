// Any settings file: it is read without crashing, and whatever it holds,
// every address the client ends up with, and every request address made
// from it, is one the address policy allows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "network/network_settings.h"
#include "network/url_policy.h"

namespace {

void check_addresses(const lib_network::network_settings& in_settings) {
  using lib_network::is_allowed_url;
  // No chat address (the default) means no chat; any other must be allowed.
  const std::string& chat = in_settings.chat_address();
  if (!is_allowed_url(in_settings.account_base()) || (!chat.empty() && !is_allowed_url(chat)) ||
      !is_allowed_url(in_settings.op_tool_base()))
    std::abort();
  if (!is_allowed_url(in_settings.account_url("login2_req")) ||
      !is_allowed_url(in_settings.account_mail_url("register_verify")) ||
      !is_allowed_url(in_settings.op_tool_url("debug_log_req")))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path path = fuzz_support::scratch_dir() / "network_settings.txt";
  fuzz_support::write_file(path, fuzz_support::as_text(data, size));
  lib_network::network_settings& settings = lib_network::network_settings::instance();
  settings.reset();
  settings.load_file(path.string());
  check_addresses(settings);
  return 0;
}
