#pragma once
// What the e-mail account flows use of services built beside or above them
// (platform sign-in, the session's account switch, account reset, the
// device clipboard), gathered in one place that the application fills once.
// A link left empty answers as "absent": a request refused (0), an empty
// clipboard, a call that does nothing; the pure PC flag then is the sign-in
// facade's build constant (platform_mgr::is_pure_pc).
#include <functional>
#include <string>

namespace ns_network {

struct user_account_links {
  // The build is a pure PC build (the e-mail login is the sign-in there).
  std::function<bool()> is_pure_pc;
  // Platform sign-in: completes the sign-in with a platform id and an
  // advertising id.
  std::function<void(const std::string& in_platform_id, const std::string& in_ad_id)> login_complete;
  // Platform sign-in: links an id of a platform to the current game account;
  // 1 when the request was handed on.
  std::function<int(int in_platform, const std::string& in_id)> platform_add;
  // Platform sign-in: moves this device's sign-in to another account.
  std::function<int(const std::string& in_platform_id)> platform_update;
  // Platform sign-in: signs the player out of the platform.
  std::function<void()> platform_logout;
  // Session: takes over the server's game account of that uid.
  std::function<void(const std::string& in_uid)> set_new_user;
  // Session: the account reset request; 1 when handed on.
  std::function<int()> account_reset;
  // The device's clipboard text.
  std::function<std::string()> clipboard;

  static user_account_links& instance();

  bool get_is_pure_pc() const;
  std::string get_clipboard() const { return clipboard ? clipboard() : std::string(); }
};

}  // namespace ns_network
