#pragma once
// ns_attendance::attendance_connect_mgr: "attendance_refresh2_req" (uid,
// db_idx; unique) and the day-reward rows of the login answer.
#include <cstdint>

#include "network/packet_types.h"

namespace ns_attendance {

// Rows of (day, reward type, index, value) up to "end", read when whole.
class util_packet_retrieve {
 public:
  // 1 when at least one row was read.
  int reward_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

class attendance_connect_mgr {
 public:
  static attendance_connect_mgr& instance();

  bool refresh();
  int reward_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.reward_retrieve(in_fields, io_index);
  }
  void onRefreshAns(const lib_network::packet* in_fields);

 private:
  attendance_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_attendance
