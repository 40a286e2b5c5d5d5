#pragma once
// ns_platform::platform_mgr: the sign-in facade. It owns the build's platform
// variant (kept for the life of the program), starts its sign-in when the
// event hub's event_platform_login fires, and turns the outcome into a
// platform id (then the server is asked for that id's uid) or a guest
// sign-in. Main thread only; the platform's results arrive on it.
#include "frame/conf.h"
#include <memory>
#include <string>
#include <string_view>

#include "frame/custom_callback.h"
#include "network/platform_types.h"

namespace ns_platform {

class platform_mgr final : public ns_custom::callback::CustomCallback {
 public:
  static constexpr std::string_view TAG = "platform.platform_mgr";

  // Made on first use: init (the variant), then add_event.
  static platform_mgr& instance();
  ~platform_mgr() override;

  // Creates the build's variant when there is none.
  void init() override;
  // Subscribes onPlatformLogin to the hub's event_platform_login, once.
  bool add_event() override;
  bool remove_event() override;

  // Build constants: the PC store build, signed in through the platform
  // account service (not the pure-PC e-mail sign-in).
  bool is_mobile() const { return conf::is_mobile; }
  bool is_pure_pc() const { return false; }
  // Rewarded advertisements are offered only where an advertisement SDK
  // serves; this build has none, so screens use the gift wording.
  bool is_ad_enable() const { return false; }
  // The variant's name; empty without one.
  std::string str_current_platform_name() const;

  // Creates the variant if there is none; 1.
  int check_init();
  // The variant's sign-in; nothing without a variant.
  void onPlatformLogin();
  // Empty id: a guest (platform ids cleared, event_platform_login_succ; 0).
  // Otherwise the id becomes the new platform id and the server is asked for
  // its uid; the request's result.
  int login_complete(const std::string& in_platform_id, const std::string& in_advertising_id);
  // A player with a saved platform id loses the saved identity first; then
  // login_complete with no ids.
  int guest_login();
  // The variant's logout; 0 without a variant.
  int logout();
  // Adds the push component to the object tagged "contents_forever"; 0 when
  // that object is missing or already has one.
  int fcm_add();

  type_abstract* type() const { return type_.get(); }

 private:
  platform_mgr() = default;
  void init_type();

  std::unique_ptr<type_abstract> type_;
};

}  // namespace ns_platform
