/*
 * Turns the kill of an ingredient carrier into a drop: the dead monster's row names the
 * ingredient, the current scene's dungeon definition gives the reward at that level, and the
 * shared give_drop() hands it out at the place of death.
 */
#include "battle_modes/dungeon_boss/util_reward.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "battle_modes/dungeon/dungeon_reward_give.h"
#include "ui/pic_enums.h"
#include "world_map/stage_reward_data.h"

namespace ns_scene_dungeon_boss {

bool util_reward::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv) {
  const auto monster = ns_scene_dungeon::dead_monster_row(in_dead_data, in_dungeon_lv);
  // An ingredient index of -1 marks a monster without a drop.
  if (!monster || monster->boss_ingredient_index() == -1) return false;
  const ns_frame::vec2 pos = in_dead_data->unit_pos();
  // The store's answer is not checked: the drop is shown and listed either way.
  return ns_scene_dungeon::give_drop(*this, get_reward_data(in_dungeon_lv, monster->boss_ingredient_index()), pos.x,
                                     pos.y);
}

// A missing definition, a level without rows and an ingredient without a matching row all end in
// null; null rows in between are skipped.
ns_reward::reward_data_ptr util_reward::get_reward_data(int32_t in_dungeon_lv, int32_t in_boss_ingredient_index) {
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(ns_modes::current_scene_index());
  const auto* rows = data != nullptr ? data->get_reward_item(in_dungeon_lv) : nullptr;
  if (rows == nullptr) return nullptr;
  for (const auto& row : *rows)
    if (row && row->type() == ns_reward::reward_enum::BOSS_INGREDIENT && row->index() == in_boss_ingredient_index)
      return row->reward_data();
  return nullptr;
}

}  // namespace ns_scene_dungeon_boss
