#pragma once
// The four orders of hero lists: PARTY (party members, then jokers, then by
// level, for the party screens' current scene and set), DPS, LV and TYPE.
// Owned heroes come before the others except in TYPE. No state; rows that
// compare equal keep their order.
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/hero_data.h"

namespace ns_unit::hero {

class util_sort {
 public:
  using row_list = std::vector<std::shared_ptr<hero_data>>;

  // Sorts in place and returns the list; another type leaves it unchanged;
  // null for a null list, and for an empty one under the four orders.
  row_list* sort(row_list* io_list, int32_t in_sort_type) const;
};

}  // namespace ns_unit::hero
