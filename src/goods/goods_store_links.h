#pragma once
// Where the counted stores announce their changes: the owners of the kinds,
// built by later subsystems, fill one entry each. An empty entry announces
// to nobody. `mission_flag` takes the count of map flags a collection add
// brought (the mission store's `FLAG` mission).
#include <cstdint>
#include <functional>

namespace ns_goods {

struct goods_store_links {
  using announce = std::function<void(int32_t in_index)>;

  announce hero_free_refresh;           // hero free-pick tickets, by pick type
  announce equipment_free_refresh;      // equipment free-pick tickets, by pick type
  announce equipment_analyze_refresh;   // analysis items, by grade
  announce card_free_refresh;           // card free-pick tickets, by pick type
  announce equipment_ingredient_refresh;  // equipment materials, by grade
  announce card_ingredient_refresh;     // card materials, by grade
  announce upgrade_ingredient_refresh;  // upgrade materials, by grade
  announce soul_stone_refresh;          // soul stones, by colour
  std::function<void()> dungeon_key_refresh;
  std::function<void(int32_t in_value)> mission_flag;

  static goods_store_links& instance();
};

}  // namespace ns_goods
