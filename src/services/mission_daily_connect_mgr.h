#pragma once
// ns_mission::daily::mission_daily_connect_mgr: the daily missions' requests.
//   "mission_daily_get_req"     uid, db_idx (unique)
//   "mission_daily_update_req"  uid, idx, value, db_idx
//   "mission_daily_take_req"    uid, idx, complete_value, reward_type, reward_index, reward_value, db_idx
//   "mission_daily_refresh_req" uid, db_idx (unique; never a server error)
// and the block of the login answer (rows of index, progress, taken).
#include <cstdint>

#include "network/packet_types.h"

namespace ns_mission::daily {

class mission_daily_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_connect_mgr";
  static mission_daily_connect_mgr& instance();

  int mission_daily_retrieve(const lib_network::packet* in_fields, int& io_index);
  // Empties the store, then asks for it again.
  bool mission_daily_get();
  bool mission_daily_update(int32_t in_index, int32_t in_value);
  bool mission_daily_take(int32_t in_index);
  bool refresh();

  void onMissionDailyGetAns(const lib_network::packet* in_fields);
  void onMissionDailyUpdateAns(const lib_network::packet* in_fields);
  void onMissionDailyTakeAns(const lib_network::packet* in_fields);
  void onRefreshAns(const lib_network::packet* in_fields);

 private:
  mission_daily_connect_mgr() = default;
};

}  // namespace ns_mission::daily
