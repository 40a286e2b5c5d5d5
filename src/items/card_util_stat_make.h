#pragma once
// The rolls of a new card's values: the ability of a normal card (list
// position, then ratio, probability, cool-down, duration in that order) and
// the five summoner ratios of a monster card. Draws come from util_mgr's
// logic random source.
#include <cstdint>
#include <memory>
#include <optional>

#include "abilities/ability_paired_data.h"
#include "units/stat_summoner_data.h"

namespace ns_card {

class card_data;
class card_monster_data;

class util_stat_make {
 public:
  static util_stat_make& instance();

  // Uniform in [0, list size); -1 without normal row or with an empty list.
  int32_t make_random_index(const card_data* in_row) const;
  std::shared_ptr<ns_ability::ability_stat_data> ability_make(const card_data* in_row, int32_t in_index) const;
  // A percent ratio draws a real in its range, any other an integer with both
  // bounds cut toward zero and included.
  ns_ability::ability_stat_data ability_stat_data_make(const ns_ability::ability_stat_minmax_data& in_ranges) const;
  std::optional<ns_unit::stat_summoner_data> stat_summoner_make(const card_monster_data* in_row) const;
};

}  // namespace ns_card
