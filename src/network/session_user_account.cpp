// The session's forwarders of the e-mail account requests: 0 when the
// helper is absent, else the helper's result.
#include "network/session.h"
#include "network/util_user_account.h"

namespace ns_network {

namespace {

// Runs in_call at once, inside this call, which is why the callers' lambdas may capture their
// arguments by reference. With a null helper the lambda is not run and the answer is 0, which
// user_account_form_popup::mark_sent does not count as a request in flight.
template <class F>
int forward(util_user_account* in_helper, F&& in_call) {
  return in_helper ? in_call(*in_helper) : 0;
}

}  // namespace

// The register popup passes true for in_is_guest_connect outside the login scene or after the
// guest has confirmed, and false otherwise.
int session::user_account_register(const std::string& in_email, const std::string& in_pw, bool in_is_guest_connect) {
  return forward(util_user_account_.get(),
                 [&](util_user_account& u) { return u.register_account(in_email, in_pw, in_is_guest_connect); });
}

// Takes the address again beside the code, because the code popup keeps the e-mail it was opened
// with.
int session::user_account_register_verify(const std::string& in_email, const std::string& in_code) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.register_verify(in_email, in_code); });
}

// The login popup passes its tick box as in_is_remember; the connect popup uses the same request
// with false.
int session::user_account_login(const std::string& in_email, const std::string& in_pw, bool in_is_remember) {
  return forward(util_user_account_.get(),
                 [&](util_user_account& u) { return u.login(in_email, in_pw, in_is_remember); });
}

int session::user_account_login_auto(const std::string& in_email) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.login_auto(in_email); });
}

int session::user_account_logout(const std::string& in_email) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.logout(in_email); });
}

// The result tells only about the request. Whether the address is in use reaches the register
// popup later through event_user_account_email_exist.
int session::user_account_email_exist(const std::string& in_email) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.email_exist(in_email); });
}

// Keyed by uid, unlike the e-mail requests around it.
int session::nickname_get(const std::string& in_uid) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.nickname_get(in_uid); });
}

int session::pw_change_verify(const std::string& in_email, const std::string& in_pw) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.pw_change_verify(in_email, in_pw); });
}

int session::pw_change(const std::string& in_email, const std::string& in_pw) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.pw_change(in_email, in_pw); });
}

int session::email_find(const std::string& in_nickname) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.email_find(in_nickname); });
}

int session::pw_find(const std::string& in_email) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.pw_find(in_email); });
}

// A result other than 1 makes a mail_code_popup show "ERROR_NONE", so the helper's value must pass
// through unchanged.
int session::pw_find_verify(const std::string& in_email, const std::string& in_code) {
  return forward(util_user_account_.get(), [&](util_user_account& u) { return u.pw_find_verify(in_email, in_code); });
}

}  // namespace ns_network
