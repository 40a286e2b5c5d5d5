#pragma once
// The party hero that stands as the source of a card's ability.
#include <cstdint>
#include <optional>

#include "combat/ability_engine_links.h"

namespace ns_unit {

class util_ability_src {
 public:
  static util_ability_src& instance();

  // With several heroes and a source stat, the one of the highest current
  // value (the earliest party slot among equals); otherwise the first.
  std::optional<ability_hero_facts> find_src(ns_team::team_enum::team_type in_team, int32_t in_src_stat_index) const;

 private:
  util_ability_src() = default;
};

}  // namespace ns_unit
