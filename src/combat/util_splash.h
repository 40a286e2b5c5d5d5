#pragma once
// Area damage around a point: every living unit of one side within the
// range of the point, except one, is hit by an instant bullet of kind SUB
// from the source unit, one frame after the one before, in the side's order.
#include <cstdint>
#include <vector>

#include "engine/vec.h"
#include "frame/battle_enums.h"

namespace ns_unit {

class unit;

struct splash_args {
  engine::vec2 src_pos;
  unit* src_unit = nullptr;
  // MY_TEAM, ENEMY_TEAM, anything else both sides (the player's first).
  int32_t src_team = -1;
  unit_enum::pos_type src_pos_type = unit_enum::pos_type::GROUND;
  const unit* except_unit = nullptr;
  int32_t attack = 0;
  float attack_add_ratio = 0.0f;
  float damage_add_ratio = 0.0f;
  // 1.5 adds 0.5 to the damage add ratio; 0 or less makes no hits.
  float splash_ratio = 0.0f;
  float knock_back_distance = 0.0f;
  float range_circle = 0.0f;
};

class util_splash {
 public:
  static constexpr const char* TAG = "ns_unit.util_splash";

  static util_splash& instance();

  // True when at least one target was found and the bullets were made.
  bool attack(const splash_args& in_args) const;
  std::vector<unit*> find_target(engine::vec2 in_src_pos, int32_t in_src_team, unit_enum::pos_type in_src_pos_type,
                                 const unit* in_except_unit, float in_range_circle) const;
  void find_target_using_list(engine::vec2 in_src_pos, unit_enum::pos_type in_src_pos_type,
                              const std::vector<unit*>& in_target_list, float in_range_circle,
                              std::vector<unit*>& out_result) const;
  // Appends a set-up living unit with data whose layer fits and that stands
  // within the range: dx² + dy² at most the range squared.
  void find_target_internal(engine::vec2 in_src_pos, unit_enum::pos_type in_src_pos_type, float in_range_circle,
                            unit* in_target, std::vector<unit*>& out_result) const;
  static bool is_enable_pos_type(unit_enum::pos_type in_src_pos_type, unit_enum::pos_type in_target_pos_type);

 private:
  util_splash() = default;
};

}  // namespace ns_unit
