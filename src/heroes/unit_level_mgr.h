#pragma once
// The one experience-to-level rule of heroes and soldiers, and the gold price
// of experience. Level L to L + 1 takes base + inc * L * (L - 1) / 2.
// The rule counts in 64 bits, so every 32-bit total ends (2,147,483,647 is
// level 813); a next level start beyond 32 bits reads as the largest int.
#include <cstdint>
#include <optional>

#include "frame/battle_enums.h"
#include "heroes/unit_level_data.h"

namespace ns_unit {

class unit_level_mgr {
 public:
  using unit_type = unit_enum::unit_type;
  // get_exp searches this many levels past the first.
  static constexpr int EXP_SEARCH_LIMIT = 1001;

  static unit_level_mgr& instance();

  // Gold for that much experience; 0 for exp <= 0 or a type without a price.
  int32_t get_cost(unit_type in_type, int32_t in_exp) const;
  // Takes the price from the player's gold ("buy_exp", reported); false when
  // nothing is priced or the gold does not cover it.
  bool buy_exp(unit_type in_type, int32_t in_exp) const;
  int32_t get_exp_base(unit_type in_type) const;
  int32_t get_exp_inc(unit_type in_type) const;

  std::optional<unit_level_data> make_data(unit_type in_type, int32_t in_exp) const;
  std::optional<unit_level_data> make_data(int32_t in_base, int32_t in_inc, int32_t in_exp) const;
  int32_t get_level(unit_type in_type, int32_t in_exp) const;
  int32_t get_level(int32_t in_base, int32_t in_inc, int32_t in_exp) const;
  int32_t get_next_exp(unit_type in_type, int32_t in_exp) const;
  int32_t get_next_exp(int32_t in_base, int32_t in_inc, int32_t in_exp) const;
  // The total at which the level starts; -1 for level <= 0, no rule, or a
  // level the search does not reach.
  int32_t get_exp(unit_type in_type, int32_t in_lv) const;
  float get_exp_ratio(unit_type in_type, int32_t in_exp) const;
  float get_exp_ratio(int32_t in_base, int32_t in_inc, int32_t in_exp) const;
  float get_exp_ratio(const std::optional<unit_level_data>& in_data, int32_t in_exp) const;

 private:
  unit_level_mgr() = default;
  static int32_t gold_per_exp(unit_type in_type);
};

}  // namespace ns_unit
