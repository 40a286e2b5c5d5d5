/*
 * Makes up a uid on the client, asks the server to accept it and stores the one the server sends
 * back. Creation and reset each run as a chain of request, answer handler, retry step and timer
 * callback, which calls the request again with false so that the count carries on. Both chains
 * share try_count_, so starting either with true also restarts the count for the other. The stored
 * uid changes only in the answer handlers, after a good result.
 */
#include "network/util_account.h"

#include <array>
#include <cstdint>

#include "engine/secure_random.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"

namespace ns_network {

namespace {

constexpr int RESULT_OK = 1;
// The reset's "that uid is taken": try another.
constexpr int RESULT_RESET_UID_TAKEN = -55;

// Gives an empty string for a null packet or one of fewer than three fields, so the answer
// handlers need a single test for a missing uid.
std::string new_uid_field(const lib_network::packet* in_fields) {
  return in_fields && in_fields->size() > 2 ? (*in_fields)[2] : std::string();
}

}  // namespace

std::string util_account::make_uid() {
  // Filled in place: the string has its length from the start, so no
  // append can pass it.
  std::string uid(UID_LENGTH, '0');
  // Rejection sampling: bytes of 250 and above would favour the low digits.
  std::array<uint8_t, 64> pool{};
  size_t filled = 0;
  while (filled < uid.size()) {
    // A failed read drops the digits drawn so far; both request methods test for the empty string
    // before they send.
    if (!engine::secure_random_bytes(pool.data(), pool.size())) return {};
    for (const uint8_t byte : pool) {
      // The values 0 to 249 yield each digit exactly 25 times, while 250 to 255 would give 0 to 5
      // one more. So 137 becomes '7' and 252 is skipped.
      if (byte >= 250) continue;
      uid[filled++] = static_cast<char>('0' + byte % 10);
      // The pool usually holds more usable bytes than there are digits left, and going on would
      // write past the end of the string.
      if (filled == uid.size()) break;
    }
  }
  return uid;
}

// The callback holds a bare this, so the object has to outlive the pending timer.
bool util_account::start_retry(void (util_account::*in_on_complete)(const logic::enums::obj_list&)) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  return timers->start(
             ns_timer::timer_enum::ACCOUNT_TRY_DELAY, 1,
             [this, in_on_complete](const logic::enums::obj_list& in_list) { (this->*in_on_complete)(in_list); },
             nullptr, true) == 1;
}

// --- creation -------------------------------------------------------------------

int util_account::register_account(bool in_need_reset_try_count) {
  if (in_need_reset_try_count) try_count_ = 0;
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string uid = make_uid();
  if (uid.empty()) {
    owner_.disconnect("account register. uid");
    return 0;
  }
  lib_network::form_data form;
  util_network::instance().add_item(form, "uid", uid);
  return transport->send(packet_enum::ACCOUNT_REGISTER_REQ, form,
                         answer_rows::bind_answer(*this, &util_account::onRegisterAns), false, true);
}

void util_account::onRegisterAns(const lib_network::packet* in_fields) {
  const std::string uid = new_uid_field(in_fields);
  if (in_fields && util_mgr::instance().convert_to_int(*in_fields, 1) == RESULT_OK && !uid.empty()) {
    game_info_mgr::instance().set_uid(uid);
    owner_.dispatch_account_make_succ();
    return;
  }
  try_again();
}

void util_account::try_again() {
  ++try_count_;
  if (try_count_ < MAX_TRY_COUNT) start_retry(&util_account::onRegisterTryTimerComplete);
  owner_.disconnect("account register fail");
}

void util_account::onRegisterTryTimerComplete(const logic::enums::obj_list&) { register_account(false); }

// --- reset ------------------------------------------------------------------------

int util_account::reset(bool in_need_reset_try_count) {
  if (in_need_reset_try_count) try_count_ = 0;
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string uid_new = make_uid();
  if (uid_new.empty()) {
    owner_.disconnect("account reset. uid");
    return 0;
  }
  owner_.show_loading();
  lib_network::form_data form;
  const util_network& net = util_network::instance();
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "uid_new", uid_new);
  net.add_item(form, "db_idx", owner_.str_db_index());
  const int sent = transport->send(packet_enum::ACCOUNT_RESET_REQ, form,
                                   answer_rows::bind_answer(*this, &util_account::onResetAns), false, true);
  // Without a sent request no answer would come to take the busy indicator down.
  if (sent != 1) owner_.hide_loading();
  return sent;
}

void util_account::onResetAns(const lib_network::packet* in_fields) {
  owner_.hide_loading();
  // A null answer becomes -1, which matches neither retry case below and so ends in the server
  // error.
  const int result = in_fields ? util_mgr::instance().convert_to_int(*in_fields, 1) : -1;
  const std::string uid = new_uid_field(in_fields);
  if (result == RESULT_OK && !uid.empty()) {
    game_info_mgr::instance().set_uid(uid);
    game_mgr::instance().relogin();
    return;
  }
  if (result == RESULT_OK || result == RESULT_RESET_UID_TAKEN) {
    try_again_reset();
    return;
  }
  owner_.server_error("account_reset ans");
}

void util_account::try_again_reset() {
  ++try_count_;
  // Refusals 1 to 29 start the timer; the 30th brings the count to 30 and ends the series.
  if (try_count_ >= MAX_TRY_COUNT) {
    owner_.disconnect("account reset try");
    return;
  }
  start_retry(&util_account::onResetTryTimerComplete);
}

void util_account::onResetTryTimerComplete(const logic::enums::obj_list&) { reset(false); }

}  // namespace ns_network
