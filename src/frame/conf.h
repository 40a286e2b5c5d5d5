#pragma once
// Build constants of the client.
#include <string>
#include <string_view>

class conf {
 public:
  // The sign-in platforms.
  enum platform : int { NONE = 0, PLAY_STORE = 1, APP_STORE = 2, ONE_STORE = 3, STEAM = 4, FACEBOOK = 5, END = 6 };

  static constexpr platform platform_type = PLAY_STORE;
  static constexpr int REWARD_IOS_VERSION = 29;
  static constexpr bool is_offline_mode = false;
  static constexpr bool is_test = false;
  // A developer build (CMake's Debug type): the debug popups can be opened.
#ifdef CLIENT_DEBUG
  static constexpr bool is_debug = true;
#else
  static constexpr bool is_debug = false;
#endif
  // This is the PC build: no phone layouts, the mouse wheel scrolls lists,
  // the window size can be chosen.
  static constexpr bool is_mobile = false;

  // The account server's base (its request paths end in "/varo"), the chat
  // server and the operator tool's endpoint: the built-in defaults, on
  // loopback where the devserver answers; the network settings may override
  // them from the command line or a settings file. The devserver holds no
  // chat, so no chat server is configured by default.
  static constexpr std::string_view ACCOUNT_SERVER_URL = "http://127.0.0.1:18080/varo";
  static constexpr std::string_view CHAT_SERVER_URL = "";
  static constexpr std::string_view OP_TOOL_URL = "http://127.0.0.1:18080/varo/op_tool";

  // The application's version text (major.minor.patch) as the platform reports it.
  static const std::string& CLIENT_VERSION();
};
