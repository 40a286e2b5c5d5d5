#pragma once
// ns_reward::reward_connect_mgr: reserved rewards, the server's grants of
// item kinds. The client pulls them, takes them locally with force (the
// owning stores report the new items), clears them on the server and shows
// what was taken.
//
//   "reward_reserve_get_req"   uid, db_idx (unique)
//   "reward_reserve_clean_req" uid, db_idx (no answer handler)
#include <string_view>

#include "network/packet_types.h"

namespace ns_reward {

class reward_connect_mgr {
 public:
  static constexpr std::string_view TAG = "reward.reward_connect_mgr";

  static reward_connect_mgr& instance();
  reward_connect_mgr() = default;
  reward_connect_mgr(const reward_connect_mgr&) = delete;
  reward_connect_mgr& operator=(const reward_connect_mgr&) = delete;

  bool reserve_get();
  bool reserve_clean();

  // Result 1 and whole rows of 3: each row taken with force, saved and
  // reported, then the clean (all or nothing, so it goes even when a take
  // failed; each failed row goes to the diagnostics sink), then the popup of
  // what was taken. Any other answer, or no rows, changes nothing.
  void onReserveGetAns(const lib_network::packet* in_fields);

 private:
  bool send_uid_only(std::string_view in_name, bool in_with_answer, bool in_is_unique);
};

}  // namespace ns_reward
