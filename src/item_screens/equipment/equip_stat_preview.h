#pragma once
// How a hero's stats would change if he put an owned item on in one battle
// scene: two runs of the hero stat pipeline, one with his real record and
// one with the item in its slot, compared stat by stat.
#include <cstdint>
#include <vector>

namespace ns_equipment {
class equipment_info;
}
namespace ns_unit::hero {
class hero_info;
}

namespace ns_equipment::equipment_equip {

struct stat_change {
  int32_t stat = -1;
  float value = 0.0f;  // with the item on
  float diff = 0.0f;   // with minus without
};

// Changes of at least MIN_DIFF in magnitude (or not a number), in stat
// order ATTACK .. RESISTANCE_SLOW; none for scene -1 or without the
// pipeline. Team-wide buffs count exactly when the hero stands in the
// scene's current party.
std::vector<stat_change> equip_stat_changes(int32_t in_scene, const equipment_info& in_item,
                                            const ns_unit::hero::hero_info& in_hero);

inline constexpr float MIN_DIFF = 0.1f;
inline constexpr int32_t STAT_COUNT = 20;

}  // namespace ns_equipment::equipment_equip
