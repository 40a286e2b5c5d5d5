/*
 * Keeps the server addresses and the operator token in one shared object and builds request URLs
 * from them. Command-line options and file lines both end in set_value, which picks the setter by
 * key; a setter stores the value or returns 0 and leaves the old one. apply_args and load_file
 * carry on after a refusal, so later entries still take effect although the result is 0. When a
 * key comes twice, the last accepted value wins.
 */
#include "network/network_settings.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/regular_file.h"

#include "network/url_policy.h"

namespace lib_network {
namespace {

// The carriage return is dropped at the end only: getline leaves it there in a file with CRLF line
// ends.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Trailing slashes go because the URL builders add their own "/": "x/varo//" is kept as "x/varo".
// The policy sees the text before this trimming.
int store(std::string& field, std::string_view url) {
  if (!is_allowed_url(url)) return 0;
  field.assign(url);
  while (field.size() > 1 && field.back() == '/') field.pop_back();
  return 1;
}

bool is_token_text(std::string_view in_token) {
  if (in_token.empty()) return false;
  // unsigned char keeps UTF-8 bytes from 0x80 up from comparing as negative, so they pass.
  for (unsigned char c : in_token)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

struct option_row {
  std::string_view flag;
  std::string_view key;
};
constexpr std::array<option_row, 3> OPTIONS = {{
    {"--account-base", "account_base"},
    {"--chat-address", "chat_address"},
    {"--op-tool-base", "op_tool_base"},
}};

}  // namespace

network_settings& network_settings::instance() {
  static network_settings one;
  return one;
}

int network_settings::set_account_base(std::string_view in_url) { return store(account_base_, in_url); }
int network_settings::set_chat_address(std::string_view in_url) { return store(chat_address_, in_url); }
int network_settings::set_op_tool_base(std::string_view in_url) { return store(op_tool_base_, in_url); }

int network_settings::set_op_tool_token(std::string_view in_token) {
  if (!is_token_text(in_token)) return 0;
  op_tool_token_.assign(in_token);
  return 1;
}

std::string network_settings::op_tool_token() const {
  // A stored token wins. The environment is read anew on each call and its value is not kept in
  // the field.
  if (!op_tool_token_.empty()) return op_tool_token_;
  const char* env = std::getenv(OP_TOOL_TOKEN_ENV);
  return env != nullptr && is_token_text(env) ? std::string(env) : std::string();
}

// The credential is a key of the file only: apply_args never reaches it.
int network_settings::set_value(std::string_view in_key, std::string_view in_value) {
  if (in_key == "account_base") return set_account_base(in_value);
  if (in_key == "chat_address") return set_chat_address(in_value);
  if (in_key == "op_tool_base") return set_op_tool_base(in_value);
  if (in_key == "op_tool_token") return set_op_tool_token(in_value);
  return 0;
}

int network_settings::apply_args(int in_argc, const char* const* in_argv) {
  int ok = 1;
  // Stops one short of the end so that in_argv[++i] is in range. The ++i also steps over the
  // value, which is therefore not taken for an option itself.
  for (int i = 1; i + 1 < in_argc; ++i) {
    std::string_view arg = in_argv[i];
    if (arg == "--network-settings") {
      ok &= load_file(in_argv[++i]);
      continue;
    }
    for (const auto& row : OPTIONS) {
      if (arg != row.flag) continue;
      ok &= set_value(row.key, in_argv[++i]);
      break;
    }
  }
  return ok;
}

int network_settings::load_file(const std::string& in_path) {
  // A FIFO or device given as the file would hang the start-up.
  std::optional<std::string> text = engine::read_regular_file(in_path, MAX_FILE_SIZE);
  if (!text) return 0;
  std::istringstream file(*text);
  int ok = 1;
  std::string line;
  while (std::getline(file, line)) {
    std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') continue;
    // The first "=" splits the line, so "a=b=c" gives the key "a" and the value "b=c".
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      ok = 0;
      continue;
    }
    ok &= set_value(trim(text.substr(0, eq)), trim(text.substr(eq + 1)));
  }
  return ok;
}

// Assigning a fresh object also drops the stored token; one from the environment still applies
// afterwards.
void network_settings::reset() { *this = network_settings(); }

std::string network_settings::account_url(std::string_view in_name) const {
  return account_base_ + "/" + std::string(in_name) + ".php";
}
std::string network_settings::account_mail_url(std::string_view in_name) const {
  return account_base_ + "/mail/" + std::string(in_name) + ".php";
}
std::string network_settings::op_tool_url(std::string_view in_name) const {
  return op_tool_base_ + "/" + std::string(in_name) + ".php";
}

}  // namespace lib_network
