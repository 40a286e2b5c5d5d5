#pragma once
// Where the client's servers are: the account server's base (path ending in
// "/varo"), the chat server and the operator endpoint (path ending in
// "/varo/op_tool"). Defaults point at the devserver on loopback; the command
// line or a settings file replaces them.
//
// Command line: --account-base URL, --chat-address URL, --op-tool-base URL,
// --network-settings FILE. The file holds lines "key=value" with the keys
// account_base, chat_address, op_tool_base, op_tool_token; "#" starts a
// comment line. Every address must pass lib_network::is_allowed_url; a
// refused one keeps the previous value.
//
// The operator credential (op_tool_token) is read only from the file or the
// environment variable CLIENT_OP_TOOL_TOKEN, never from the command line, and
// is never written to a log.
#include <cstddef>
#include <string>
#include <string_view>

#include "frame/conf.h"

namespace lib_network {

class network_settings {
 public:
  static network_settings& instance();

  static constexpr std::string_view DEFAULT_ACCOUNT_BASE = conf::ACCOUNT_SERVER_URL;
  static constexpr std::string_view DEFAULT_CHAT_ADDRESS = conf::CHAT_SERVER_URL;
  static constexpr std::string_view DEFAULT_OP_TOOL_BASE = conf::OP_TOOL_URL;

  const std::string& account_base() const { return account_base_; }
  const std::string& chat_address() const { return chat_address_; }
  const std::string& op_tool_base() const { return op_tool_base_; }
  // 1 when stored; 0 for an address outside the policy (the value stays).
  int set_account_base(std::string_view in_url);
  int set_chat_address(std::string_view in_url);
  int set_op_tool_base(std::string_view in_url);
  // The operator credential: the file's op_tool_token, else the environment's
  // CLIENT_OP_TOOL_TOKEN; empty when neither holds a usable one.
  std::string op_tool_token() const;
  static constexpr const char* OP_TOOL_TOKEN_ENV = "CLIENT_OP_TOOL_TOKEN";
  // 1 when stored; 0 for a token that is empty or holds a space or control
  // character (it goes into a request header as it is).
  int set_op_tool_token(std::string_view in_token);
  // Sets one value by its settings-file key; 0 for an unknown key or a refused address.
  int set_value(std::string_view in_key, std::string_view in_value);

  // Reads the options above from the command line, ignoring all others;
  // 1 when every recognised option was accepted, else 0.
  int apply_args(int in_argc, const char* const* in_argv);
  // Three addresses; a larger file is not a network-settings file.
  static constexpr size_t MAX_FILE_SIZE = 64u << 10;
  // Reads a settings file; 0 when it is no regular file, is larger than
  // MAX_FILE_SIZE, cannot be read or a line was refused.
  int load_file(const std::string& in_path);
  // Back to the defaults.
  void reset();

  // "{account base}/{name}.php", "{account base}/mail/{name}.php" and
  // "{op_tool base}/{name}.php".
  std::string account_url(std::string_view in_name) const;
  std::string account_mail_url(std::string_view in_name) const;
  std::string op_tool_url(std::string_view in_name) const;

 private:
  std::string account_base_{DEFAULT_ACCOUNT_BASE};
  std::string chat_address_{DEFAULT_CHAT_ADDRESS};
  std::string op_tool_base_{DEFAULT_OP_TOOL_BASE};
  std::string op_tool_token_;
};

}  // namespace lib_network
