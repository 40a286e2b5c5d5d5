#pragma once
// ns_mission::mission::mission_connect_mgr: the leveled missions' requests.
//   "mission_get_req"    uid, db_idx
//   "mission_update_req" uid, idx, value, is_add, db_idx
//   "mission_take_req"   uid, idx, level, complete_value, reward_type, reward_index, reward_value, db_idx
// and the block of the login answer (rows of index, level, progress).
#include <cstdint>

#include "network/packet_types.h"

namespace ns_mission::mission {

class mission_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_connect_mgr";
  static mission_connect_mgr& instance();

  // Reads the block after io_index into the store; 0 when it is not whole.
  int mission_retrieve(const lib_network::packet* in_fields, int& io_index);
  bool mission_get();
  bool mission_update(int32_t in_index, int32_t in_value, bool in_is_add);
  // 0 when the mission is not complete or has no reward; the busy indicator
  // shows only once the transport took the request.
  bool mission_take(int32_t in_index);

  void onMissionGetAns(const lib_network::packet* in_fields);
  void onMissionUpdateAns(const lib_network::packet* in_fields);
  void onMissionTakeAns(const lib_network::packet* in_fields);

 private:
  mission_connect_mgr() = default;
};

}  // namespace ns_mission::mission
