// Any argument list (the input cut at NUL bytes): the client's own options
// and the server-address options are read without crashing, a refusal always
// says why and an acceptance never does, the frame count is -1 or a count,
// and every address taken from the command line is allowed by the policy.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "fuzz_support.h"
#include "network/network_settings.h"
#include "network/url_policy.h"

namespace {

std::vector<std::string> split_args(std::string_view in_text) {
  std::vector<std::string> args{"client"};
  size_t start = 0;
  while (start <= in_text.size() && args.size() < 64) {
    const size_t nul = in_text.find('\0', start);
    args.emplace_back(in_text.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
    if (nul == std::string_view::npos) break;
    start = nul + 1;
  }
  return args;
}

// A settings file named on the command line is always the scratch one (the
// file's content has a target of its own); any other path could name a
// device that never ends.
void redirect_settings_files(std::vector<std::string>& io_args) {
  static const std::string scratch = [] {
    const std::filesystem::path path = fuzz_support::scratch_dir() / "args_settings.txt";
    fuzz_support::write_file(path, "account_base=http://127.0.0.1:18080/varo\n");
    return path.string();
  }();
  for (size_t i = 0; i + 1 < io_args.size(); ++i)
    if (io_args[i] == "--network-settings") io_args[i + 1] = scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = split_args(fuzz_support::as_text(data, size));
  redirect_settings_files(args);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int argc = static_cast<int>(argv.size());

  const client::command_line cl = client::parse_command_line(argc, argv.data());
  if (cl.ok != cl.error.empty()) std::abort();
  if (cl.frames < -1) std::abort();

  lib_network::network_settings& settings = lib_network::network_settings::instance();
  settings.reset();
  settings.apply_args(argc, argv.data());
  // No chat address (the default) means no chat; any other must be allowed.
  const std::string& chat = settings.chat_address();
  if (!lib_network::is_allowed_url(settings.account_base()) || (!chat.empty() && !lib_network::is_allowed_url(chat)) ||
      !lib_network::is_allowed_url(settings.op_tool_base()))
    std::abort();
  return 0;
}
