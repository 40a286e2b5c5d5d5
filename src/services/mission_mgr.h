#pragma once
// ns_mission::mission::mission_mgr: the leveled missions' facade: table
// lookups, the description of a level and the refresh event.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/multicast_event.h"
#include "services/mission_data.h"

namespace ns_mission::mission {

class mission_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_mgr";
  static mission_mgr& instance();

  // A mission's progress or level changed (its index), or -1 for all.
  multicast_event<void(int32_t)> event_refresh;
  int dispatch_refresh(int32_t in_index) { return event_refresh.dispatch(in_index) ? 1 : 0; }

  std::shared_ptr<mission_data> get_data(int32_t in_index) const;
  // Null for a level of 0 or less, or no record or row.
  mission_level_ptr get_level_data(int32_t in_index, int32_t in_level) const;
  // The description of one level; "" without a record, a row or a form.
  std::string str_desc(int32_t in_mission_index, int32_t in_level) const;
  static bool is_join_mission(int32_t in_index);

 private:
  mission_mgr() = default;
};

}  // namespace ns_mission::mission
