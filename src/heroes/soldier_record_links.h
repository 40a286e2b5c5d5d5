#pragma once
// What an owned soldier record uses of parts built beside or above it: the
// stat pipeline, the party test, the store's save, the requests it sends,
// the lock notice and the item refresh event. The application fills them;
// an empty link answers "none": no stats computed, not in a party, nothing
// saved, a send refused, no notice.
#include <cstdint>
#include <functional>

#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}
namespace ns_unit {
class unit;
class unit_stat;
}  // namespace ns_unit

namespace ns_unit::soldier {

class soldier_info;
class soldier_stat_add;

// Everything the soldier stat pipeline takes for one soldier.
struct soldier_stat_request {
  int32_t soldier_index = -1;
  ns_unit::unit_stat* stat = nullptr;
  const soldier_stat_add* stat_add = nullptr;
  ns_ability::ability_container* ability_data = nullptr;
  int32_t lv = 1;
  int32_t transcedence = 0;
  int32_t scene = -1;
  ns_team::team_enum::team_type team = ns_team::team_enum::NONE;
  int32_t unit_id = -1;
  bool use_global_buff = false;
  int32_t inventory_index = -1;
  ns_unit::unit* battle_unit = nullptr;
};

struct soldier_record_links {
  std::function<bool(const soldier_stat_request&)> refresh_stat;
  // The level a scene uses for a unit of that level (the unit manager's rule).
  std::function<int32_t(int32_t in_scene, int32_t in_lv)> lv_using_dungeon;
  // Whether the hero holding the soldier stands in the scene's current party.
  std::function<bool(int32_t in_scene, int32_t in_team, int32_t in_inventory_index)> is_party;
  std::function<void()> save_my_store;
  // "soldier_job_change_req"; false when the transport refuses it.
  std::function<bool(int32_t in_prev_index, int32_t in_next_index, const soldier_info&)> send_job_change;
  // "soldier_lock_set_req".
  std::function<bool(int32_t in_inventory_index, bool in_is_lock)> send_lock_set;
  // The session's server-error path with a reason.
  std::function<void(const char* in_reason)> server_error;
  // The equipment facade's lock notice for the new state.
  std::function<void(bool in_is_lock)> noti_toggle_lock;
  std::function<void(int32_t in_inventory_index)> event_refresh_item;

  static soldier_record_links& instance();
};

}  // namespace ns_unit::soldier
