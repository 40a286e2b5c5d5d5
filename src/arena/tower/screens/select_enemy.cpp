/*
 * Fills the enemy tab with the current floor's monsters. The part's refresh has the list drop its
 * old items and rebuild them from the floor number, all at one enemy level and with the bosses
 * moved to the front.
 */
#include "arena/tower/screens/select_enemy.h"

#include <algorithm>

#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "units/monster_mgr.h"

namespace ns_infinity_tower::select::enemy {

item_data::item_data(int32_t in_monster_index, int32_t in_lv) {
  auto unit = std::make_shared<map::stage_unit_data>();
  unit->data_ = {ns_unit::unit_enum::MONSTER, in_monster_index};
  entry = std::move(unit);
  lv = in_lv;
}

std::optional<std::vector<item_data>> list::make_enemy_list(int32_t in_floor) {
  if (in_floor < 1) return std::nullopt;
  const auto monsters = infinity_tower_mgr::instance().make_monster_index_list(in_floor);
  if (!monsters || monsters->empty()) return std::nullopt;
  const int32_t lv = infinity_tower_mgr::get_enemy_lv(in_floor);
  std::vector<item_data> out;
  // Entries of -1 are skipped: 5, -1, 7 gives two items. A floor holding only -1 gives an empty
  // list, not nullopt.
  for (int32_t monster : *monsters)
    if (monster != -1) out.emplace_back(monster, lv);
  const ns_unit::monster::monster_mgr& monsters_table = ns_unit::monster::monster_mgr::instance();
  sort_bosses_first(out, [&](int32_t in_index) { return monsters_table.is_boss(in_index); });
  return out;
}

void list::sort_bosses_first(std::vector<item_data>& io_items, const std::function<bool(int32_t)>& in_is_boss) {
  // Stability keeps the floor order: 1, boss 9, 2, boss 8 becomes 9, 8, 1, 2.
  std::stable_partition(io_items.begin(), io_items.end(),
                        [&](const item_data& in_item) { return in_is_boss(in_item.monster_index()); });
}

bool list::remake_items() {
  // A tab shown in the frame the popup was made comes before the list's start.
  if (!did_init()) Init();
  // Old items go even when the floor gives no list, so the view then ends up empty.
  RecycleAll();
  const auto items = make_enemy_list(infinity_tower_info_mgr::instance().current_lv());
  if (items)
    for (const item_data& data : *items) AddDataItem(std::make_shared<item_data>(data));
  ViewUpdate(true);
  return items.has_value();
}

bool part_enemy::refresh(const logic::enums::obj_list&) {
  list* view = list_.get();
  if (!view || did_refresh()) return false;
  view->remake_items();
  begin_refresh();
  return true;
}

}  // namespace ns_infinity_tower::select::enemy
