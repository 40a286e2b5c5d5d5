#pragma once
// The idle stay's requests: the occupy of a cleared stage, the claim of what
// the time away gave, and the reader of the login's idle section. The
// session state (`game_info_mgr`) mirrors the server's held stage and the
// time away; a claim in flight keeps its gold and time for the result popup.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string_view>

#include "network/packet_types.h"
#include "world_map/stage_exp_data.h"

namespace ns_offline_mode {

class offline_mode_connect_mgr {
 public:
  static constexpr std::string_view TAG = "offline_mode.offline_mode_connect_mgr";
  static constexpr int32_t ROW_WIDTH = 2;

  static offline_mode_connect_mgr& instance();

  // The login's idle section: the first row of exactly two fields gives the
  // held stage and the seconds away (-1 where unreadable). False when the
  // list is missing or empty.
  bool offline_mode_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // "offline_mode_set_req"; refused (nothing sent) for a stage that may not
  // be held. A manual occupy shows the loading indicator and, on success,
  // a toast; an automatic one neither. Each request's answer reads its own
  // flag, whatever was sent after it.
  bool offline_mode_set(int32_t in_stage_index, bool in_is_set_auto);
  // "offline_mode_reward_take_req" (unique) for the experience the claim
  // already gave; false when not sent, and then that experience is taken
  // back. A claim the server refuses takes it back too and is not made
  // again in this login.
  bool reward_take(int32_t in_gold, const map::stage_exp_data* in_exp, int32_t in_offline_time);

  int32_t take_gold_reserved() const { return take_gold_reserved_; }
  int32_t offline_time_reserved() const { return offline_time_reserved_; }
  // Forgets the claim in flight (a new login).
  void reset_reserved();

  // The answer handlers (public for the tests).
  void onOfflineModeSetAns(const lib_network::packet* in_fields, bool in_is_set_auto);
  void onRewardTakeAns(const lib_network::packet* in_fields);

 private:
  offline_mode_connect_mgr() = default;

  int32_t take_gold_reserved_ = -1;
  int32_t offline_time_reserved_ = -1;
  // What the claim in flight gave the heroes and soldiers.
  map::stage_exp_data exp_reserved_;
};

}  // namespace ns_offline_mode
