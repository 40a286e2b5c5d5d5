#pragma once
// The tower select popup's ENEMY tab: the current floor's monsters at the
// floor's enemy level, bosses first and otherwise in the floor's order. It
// shows them with the stage select's enemy items (a monster picture with
// its level; a touch opens the monster's overview).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/list_view_controller_ui.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_list_part.h"

namespace ns_infinity_tower::select::enemy {

// One monster of the floor, drawn by the stage select's enemy item.
struct item_data : map::stage_select::stage::enemy::item_data {
  item_data(int32_t in_monster_index, int32_t in_lv);

  int32_t monster_index() const { return entry ? entry->data_.index_ : -1; }
};

using item = map::stage_select::stage::enemy::item;

class list : public ListView::ListViewControllerUI_H<map::stage_select::stage::enemy::item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.enemy.list";
  static constexpr std::string_view ITEM_TEMPLATE = map::stage_select::stage::enemy::list::ITEM_TEMPLATE;

  // None below floor 1 or without monsters; bosses first, each group in floor order.
  static std::optional<std::vector<item_data>> make_enemy_list(int32_t in_floor);
  // Bosses before the others, each group keeping its order.
  static void sort_bosses_first(std::vector<item_data>& io_items, const std::function<bool(int32_t)>& in_is_boss);
  // The current floor's monsters again, the view back at its start.
  bool remake_items();
};

class part_enemy : public map::stage_select::stage::list_part<list> {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.enemy.part_enemy";

  // Built once until the refreshed mark is cleared.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
};

}  // namespace ns_infinity_tower::select::enemy
