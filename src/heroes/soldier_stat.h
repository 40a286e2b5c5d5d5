#pragma once
// An owned soldier's stats: the table row's base stat grown to the level
// with the random additions (NORMAL kinds) and the transcendence ratio, then
// its abilities and the buffs of its team and scene.
#include "heroes/soldier_record_links.h"

namespace ns_unit::soldier {

class util_stat {
 public:
  // False without stat set or container, for a level below 1, or without row or base stat.
  static bool refresh_stat(const soldier_stat_request& in_request);
  static bool base_stat(const soldier_stat_request& in_request);
  static bool refresh_ability(const soldier_stat_request& in_request);
};

}  // namespace ns_unit::soldier
