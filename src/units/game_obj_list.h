#pragma once
// The battlefield objects of one battle side; the sides give the team and
// the first id (6000 for my side, 7000 for the enemy's).
#include <cstdint>
#include <memory>

#include "units/game_obj_make_data.h"
#include "units/unit_list_abstract.h"

namespace ns_unit::game_obj {

class game_obj_list final : public ns_unit::unit_list_abstract {
 public:
  static constexpr int32_t ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM = 6000;
  static constexpr int32_t ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM = 7000;
  static constexpr int32_t SQUAD_ID_DEFENSE_OBJ = 9998;

  // The levels and identity part of the full form.
  struct levels {
    int32_t squad_id = -1, maker_id = -1, lv = 1, awakening_lv = 0, transcedence_lv = 0, star = 0;
  };

  game_obj_list(team_type in_team, int32_t in_item_default_id);

  // NORMAL, no owner, levels 0 but the given one, no buffs, no time limit, no stat ratio.
  std::unique_ptr<game_obj_make_data> make_data(int32_t in_index, int32_t in_lv, int32_t in_squad_id);
  // The next id of the list and its team; null without factory.
  std::unique_ptr<game_obj_make_data> make_data(int32_t in_index, const levels& in_levels,
                                                const game_obj_buff_ratios& in_buff_ratios, float in_live_duration,
                                                bool in_use_stat_ratio, const game_obj_stat_values& in_unit_stats,
                                                logic::enums::obj_list in_additional_info_list,
                                                unit_enum::make_type in_make_type);
  // A negative tower id makes the new object the tower's root; null for a negative floor.
  std::unique_ptr<game_obj_make_data> make_tower_data(int32_t in_index, int32_t in_lv, int32_t in_tower_id,
                                                      int32_t in_tower_floor, int32_t in_tower_floor_max);
  bool revival(unit_revival_data* io_revival_data);
};

}  // namespace ns_unit::game_obj
