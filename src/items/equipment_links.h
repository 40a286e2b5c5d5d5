#pragma once
// What the equipment feature needs of higher subsystems: the pick shop's
// rows (shops), the missions, the wearing state (who wears what), the hero
// store and the blacksmith. Filled in app/ by those subsystems; an empty
// entry answers "absent": no shop row (a paid pick then fails with a goods
// shortage), no mission advanced, no wearer, nothing taken off.
#include <cstdint>
#include <functional>
#include <optional>

namespace ns_equipment {

struct shop_price {
  int32_t goods_type = -1;
  int64_t cost = 0;
};

struct equipment_links {
  // --- shops: the goods type and cost of a shop row (7..10 are the paid picks) ---
  std::function<std::optional<shop_price>(int32_t in_shop_index)> shop_row;
  // --- missions: advances a mission by the value ---
  std::function<bool(int32_t in_mission_index, int32_t in_value)> mission_set_value;
  // --- the wearing state ---
  // The wearer of the item in the scene (-1: in any scene); -1 when none.
  std::function<int32_t(int32_t in_scene_index, int32_t in_inventory_index)> wearer;
  // Asks the server for the wearing state again.
  std::function<bool()> equip_get;
  // --- heroes: a worn item changed; the hero's stats are recomputed and announced ---
  std::function<void(int32_t in_hero_index)> refresh_hero;
  // --- the blacksmith: the success chance of the item's next reinforcement ---
  std::function<float(int32_t in_inventory_index)> reinforcement_prob;

  static equipment_links& instance();
};

}  // namespace ns_equipment
