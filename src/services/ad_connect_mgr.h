#pragma once
// ns_ad::ad_connect_mgr: the advertisement requests, each queued and unique:
//   "ad_refresh_req" uid, db_idx (no busy indicator)
//   "ad_watch3_req"  uid, db_idx (busy indicator once the transport took it)
// and the reward table block of the login answer.
#include <cstdint>

#include "network/packet_types.h"

namespace ns_ad {

class ad_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_connect_mgr";
  static ad_connect_mgr& instance();

  // Rows of (watch number, reward type, index, value); 0 for a missing, cut or empty block.
  int reward_standard_retrieve(const lib_network::packet* in_fields, int& io_index);
  bool refresh();
  bool watch();
  // "REWARD_GACHA_DESC" with the reward of the watch number; false without one.
  bool show_succ_popup(int32_t in_count) const;

  void onRefreshAns(const lib_network::packet* in_fields);
  void onAdWatchAns(const lib_network::packet* in_fields);

 private:
  ad_connect_mgr() = default;
};

}  // namespace ns_ad
