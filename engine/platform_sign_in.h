#pragma once
// Platform account sign-in (a phone's games service, a store account),
// behind a small interface. What the game needs of such a service: activate
// it once, start authenticating the local user (the result is reported later,
// on the main thread, through the callback), read the local user's id and
// whether that user is signed in, sign out, and (app stores) ask for the
// advertising identifier.
//
// local_platform_sign_in is the one implementation here: no account service
// exists on this build, so a test (or main) chooses what it answers.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class platform_sign_in {
 public:
  using auth_callback = std::function<void(bool in_success)>;
  // Identifier, whether tracking is allowed, an error text (empty when none).
  using advertising_callback =
      std::function<void(const std::string& in_id, bool in_tracking, const std::string& in_error)>;

  virtual ~platform_sign_in() = default;

  // Prepares the service; the games service wants this once, with its debug log off.
  virtual void activate(bool in_debug_log) = 0;
  // Starts authenticating the local user; `in_done` runs once with the result
  // (possibly before this returns). A second call while one is pending
  // replaces the pending callback.
  virtual void authenticate(auth_callback in_done) = 0;
  // The signed-in user's id; empty while nobody is signed in.
  virtual std::string local_user_id() const = 0;
  virtual bool is_authenticated() const = 0;
  virtual void sign_out() = 0;
  virtual void request_advertising_id(advertising_callback in_done) = 0;
};

class local_platform_sign_in final : public platform_sign_in {
 public:
  enum class mode {
    guest,          // authentication fails at once
    fixed_id,       // succeeds at once with the chosen user id
    never_answers,  // stays pending until `complete_pending`
  };

  void set_mode(mode in_mode) { mode_ = in_mode; }
  mode current_mode() const { return mode_; }
  // The id a fixed_id sign-in reports.
  void set_user_id(std::string in_id) { user_id_ = std::move(in_id); }
  // Ends a pending authentication with the result (a success signs in the
  // chosen id). False when none is pending.
  bool complete_pending(bool in_success);
  // Back to a guest with nothing pending and the counters at 0.
  void reset();

  void activate(bool in_debug_log) override;
  void authenticate(auth_callback in_done) override;
  std::string local_user_id() const override { return signed_in_ ? user_id_ : std::string(); }
  bool is_authenticated() const override { return signed_in_; }
  void sign_out() override;
  // No advertising identifier on this build: an empty id, tracking off.
  void request_advertising_id(advertising_callback in_done) override;

  int activate_count() const { return activate_count_; }
  bool last_debug_log() const { return last_debug_log_; }
  int authenticate_count() const { return authenticate_count_; }
  int sign_out_count() const { return sign_out_count_; }
  bool has_pending() const { return static_cast<bool>(pending_); }

 private:
  void finish(const auth_callback& in_done, bool in_success);

  mode mode_ = mode::guest;
  std::string user_id_;
  bool signed_in_ = false;
  auth_callback pending_;
  int activate_count_ = 0;
  bool last_debug_log_ = false;
  int authenticate_count_ = 0;
  int sign_out_count_ = 0;
};

// The sign-in service in use: the installed one, else the process-wide local one.
platform_sign_in& sign_in();
// The process-wide local service (what `sign_in` answers when nothing is installed).
local_platform_sign_in& local_sign_in();
// Installs a service (not owned; it must outlive its use); null: the local one again.
void install_sign_in(platform_sign_in* in_service);

}  // namespace engine
