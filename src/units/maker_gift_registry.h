#pragma once
// For each maker (side, battle id), the units that were given an ability or a
// permanent buff of it, in the order first given. A dead unit's removal takes
// its gifts back from these units only, not from every unit on the field.
// It may name more units than still hold a gift (a gift taken off, a unit
// reused): the removal asks each one, as a walk over all would.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

class maker_gift_registry {
 public:
  using team_type = ns_team::team_enum::team_type;
  using holder_list = std::vector<engine::ref<unit>>;

  static maker_gift_registry& instance();

  // Once per maker and unit; a maker without a side or id is nobody's and is not kept.
  void note(team_type in_maker_team, int32_t in_maker_unit_id, unit* in_holder);
  // That maker's units, destroyed ones dropped first; null when none was noted.
  const holder_list* holders(team_type in_maker_team, int32_t in_maker_unit_id);
  void reset() { holders_.clear(); }

 private:
  static int64_t key(team_type in_maker_team, int32_t in_maker_unit_id);

  // Only looked up, never walked: the order that matters is each list's own.
  std::unordered_map<int64_t, holder_list> holders_;
};

}  // namespace ns_unit
