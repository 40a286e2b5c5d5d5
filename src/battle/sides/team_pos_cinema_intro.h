#pragma once
// The cinema intro's placement: the enemy in a tight column near x 3.5, my
// side's units short of it by range, two story heroes at their own heights.
#include <cstdint>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class util_pos_cinema_intro_abstract {
 public:
  virtual ~util_pos_cinema_intro_abstract() = default;
  // Nothing is placed unless both counts are at least 1.
  bool refresh_pos(ns_unit::unit* in_unit, int32_t in_unit_count, int32_t in_total_count) const;

 protected:
  virtual float find_x(const ns_unit::unit* in_unit, int32_t in_unit_count) const = 0;
  virtual float find_y(const ns_unit::unit* in_unit, int32_t in_unit_count) const = 0;
};

class util_pos_cinema_intro_my final : public util_pos_cinema_intro_abstract {
 public:
  static constexpr int32_t HERO_ELENA = 14;
  static constexpr int32_t HERO_TIRN = 31;

 protected:
  float find_x(const ns_unit::unit* in_unit, int32_t in_unit_count) const override;
  float find_y(const ns_unit::unit* in_unit, int32_t in_unit_count) const override;
};

class util_pos_cinema_intro_enemy final : public util_pos_cinema_intro_abstract {
 protected:
  float find_x(const ns_unit::unit* in_unit, int32_t in_unit_count) const override;
  float find_y(const ns_unit::unit* in_unit, int32_t in_unit_count) const override;
};

}  // namespace ns_team
