#pragma once
// The platform variants: how one platform signs the local user in and out.
// The build uses type_play_store; the others stand beside it for other
// builds. Each talks to the platform account service through
// engine::sign_in() and ends a sign-in in platform_mgr::login_complete or
// platform_mgr::guest_login.
#include <memory>
#include <string_view>

namespace ns_platform {

class type_abstract {
 public:
  virtual ~type_abstract() = default;

  // Once per program run: 0 when already done; else the push component is
  // attached (platform_mgr::fcm_add) and 1.
  virtual int init();
  // Starts the sign-in; its result arrives later.
  virtual int login() = 0;
  // Clears the local identity and the stores tied to the player. 1.
  virtual int logout();
  virtual std::string_view platform_name() const = 0;

  bool did_init() const { return did_init_; }

 private:
  bool did_init_ = false;
};

class type_play_store : public type_abstract {
 public:
  // The base's set-up; the first time also activates the games service,
  // its debug log off.
  int init() override;
  // Authenticates the local user: success completes with the user's id and
  // no advertising id; failure signs in as a guest.
  int login() override;
  // The base's logout, then signs out of the games service when signed in.
  int logout() override;
  std::string_view platform_name() const override { return "play_store"; }
};

class type_one_store final : public type_play_store {
 public:
  std::string_view platform_name() const override { return "one_store"; }
};

class type_app_store final : public type_abstract {
 public:
  // Authenticates; on success asks for the advertising identifier, stores
  // it and completes with the user's id and that identifier.
  int login() override;
  std::string_view platform_name() const override { return "app_store"; }
};

// E-mail accounts only: the saved platform id is the e-mail account's.
class type_none final : public type_abstract {
 public:
  // Signs in again with the saved e-mail account; without one (the request
  // refused) the login selection popup opens.
  int login() override;
  // Signs the saved e-mail account out on the server, then the base's logout.
  int logout() override;
  std::string_view platform_name() const override { return "none"; }
};

class type_steam final : public type_abstract {
 public:
  // Not provided on this build: 0, and the sign-in never completes.
  int login() override { return 0; }
  std::string_view platform_name() const override { return "steam"; }
};

}  // namespace ns_platform
