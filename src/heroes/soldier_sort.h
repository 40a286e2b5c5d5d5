#pragma once
// The three orders of soldier lists: PARTY (placed in a slot of the current
// party scene first), LV and TYPE (SPECIAL first); then higher level, then
// lower kind. Empty entries go first. No state; soldiers that compare equal
// keep no defined order.
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/soldier_info.h"

namespace ns_unit::soldier {

class util_sort {
 public:
  using soldier_list = std::vector<std::shared_ptr<soldier_info>>;

  // The team's soldiers in insertion order, sorted; null when the store is empty.
  std::unique_ptr<soldier_list> make_list_using_info(int32_t in_sort_type, int32_t in_team) const;
  // Sorts in place and returns the list for PARTY, LV and TYPE; another type
  // leaves it unchanged; null for a null or empty list.
  soldier_list* sort(soldier_list* io_list, int32_t in_sort_type, int32_t in_team) const;
};

}  // namespace ns_unit::soldier
