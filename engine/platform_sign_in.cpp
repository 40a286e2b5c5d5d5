/*
 * Implements the local sign-in service and the choice between it and an installed one. The mode
 * decides whether authenticate answers at once or parks the callback for complete_pending; both
 * ways end in finish, which records the result and reports it.
 */
#include "engine/platform_sign_in.h"

#include <utility>

namespace engine {

namespace {
platform_sign_in* installed = nullptr;
}  // namespace

void local_platform_sign_in::activate(bool in_debug_log) {
  ++activate_count_;
  last_debug_log_ = in_debug_log;
}

void local_platform_sign_in::authenticate(auth_callback in_done) {
  ++authenticate_count_;
  switch (mode_) {
    case mode::guest: finish(in_done, false); return;
    case mode::fixed_id: finish(in_done, !user_id_.empty()); return;
    case mode::never_answers: pending_ = std::move(in_done); return;
  }
}

bool local_platform_sign_in::complete_pending(bool in_success) {
  if (!pending_) return false;
  // The callback is taken out and the member cleared before it runs, so a callback that calls
  // authenticate again can leave a new pending one without it being wiped here.
  auth_callback done = std::move(pending_);
  pending_ = nullptr;
  finish(done, in_success && !user_id_.empty());
  return true;
}

void local_platform_sign_in::finish(const auth_callback& in_done, bool in_success) {
  // Set before the callback, which can then already read the new state and user id.
  signed_in_ = in_success;
  if (in_done) in_done(in_success);
}

void local_platform_sign_in::sign_out() {
  ++sign_out_count_;
  signed_in_ = false;
}

void local_platform_sign_in::request_advertising_id(advertising_callback in_done) {
  if (in_done) in_done(std::string(), false, std::string());
}

// Also forgets the chosen user id, and drops a pending callback without calling it.
void local_platform_sign_in::reset() { *this = local_platform_sign_in(); }

local_platform_sign_in& local_sign_in() {
  static local_platform_sign_in local;
  return local;
}

platform_sign_in& sign_in() { return installed ? *installed : local_sign_in(); }

void install_sign_in(platform_sign_in* in_service) { installed = in_service; }

}  // namespace engine
