#pragma once
// ns_network::util_account: account creation and account reset. The client
// makes a new uid itself (16 decimal digits) and has the server reserve it;
// a refused uid is retried with a fresh one a frame later, at most 30 tries
// in a series.
//
// The uid is the player's only credential: its digits come from the
// operating system's cryptographically secure source, never from the game's
// seeded random source, and it is never written to a log line.
#include <string>
#include <string_view>

#include "frame/logic_enums.h"
#include "network/packet_types.h"

namespace ns_network {

class session;

class util_account {
 public:
  static constexpr std::string_view TAG = "ns_network.util_account";
  static constexpr int UID_LENGTH = 16;
  // Refusals after which a series stops retrying.
  static constexpr int MAX_TRY_COUNT = 30;

  explicit util_account(session& in_owner) : owner_(in_owner) {}

  // "account_register_req" with a new "uid"; queued, unique. With
  // `in_need_reset_try_count` a new series starts. 0 when nothing was sent.
  int register_account(bool in_need_reset_try_count);
  // Result 1 with a uid in field 2: that uid is stored (saving the settings
  // file) and event_account_make_succ raised. Anything else: try_again.
  void onRegisterAns(const lib_network::packet* in_fields);
  // One more refusal: a retry one frame later while the series has tries
  // left; the disconnect popup "account register fail" in every case.
  void try_again();
  void onRegisterTryTimerComplete(const logic::enums::obj_list& in_obj_list);

  // "account_reset2_req" with "uid", "uid_new", "db_idx", the busy indicator
  // shown; queued, unique.
  int reset(bool in_need_reset_try_count);
  // Result 1 with a uid: stored, and the game restarts at the login scene.
  // Result 1 without one, or -55: try_again_reset. Else the server-error path.
  void onResetAns(const lib_network::packet* in_fields);
  // Retries silently; the disconnect popup "account reset try" after the 30th refusal.
  void try_again_reset();
  void onResetTryTimerComplete(const logic::enums::obj_list& in_obj_list);

  // 16 digits, each drawn uniformly from 0 to 9 (leading zeros allowed) from
  // the operating system's secure source; empty when that source fails.
  static std::string make_uid();

  int try_count() const { return try_count_; }

 private:
  // Restarts the unique ACCOUNT_TRY_DELAY timer of one frame.
  bool start_retry(void (util_account::*in_on_complete)(const logic::enums::obj_list&));

  session& owner_;
  int try_count_ = 0;
};

}  // namespace ns_network
