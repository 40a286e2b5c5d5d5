#pragma once
// The skill values of a unit's static row, as its record keeps them; every
// value is -1 until set (without a skill the index is -1).
#include <cstdint>

namespace ns_unit {

struct unit_skill_data {
  int32_t index = -1;
  float ratio = -1.0f;
  float probability = -1.0f;
  float duration = -1.0f;
  float cooltime = -1.0f;
  float range = -1.0f;
  float range_circle = -1.0f;
  int32_t target_type = -1;
  float remain_cooltime = -1.0f;

  // Forgets the skill; the ratio stays and the probability becomes 0.
  void reset() {
    index = target_type = -1;
    cooltime = duration = range = range_circle = remain_cooltime = -1.0f;
    probability = 0.0f;
  }
};

}  // namespace ns_unit

namespace ns_unit {

// The skills the unit's own rules name, by their index in the skill table.
namespace unit_skill_index {
constexpr int32_t AGRO_SKILL_ATK = 8;
constexpr int32_t REVIVAL_ONE = 21;
constexpr int32_t TORNADO_ATTACK = 28;
constexpr int32_t MAKE_SWORD_SPIRIT = 32;
constexpr int32_t MAKE_DWARF = 36;
constexpr int32_t UNIQUE_HERO_TORA = 41;
constexpr int32_t RUSH_ATTACK = 61;
constexpr int32_t FLAT_MOVE_ATTACK = 63;
constexpr int32_t STAGE_PASS_INFINITY_TOWER = 82;
}  // namespace unit_skill_index

}  // namespace ns_unit
