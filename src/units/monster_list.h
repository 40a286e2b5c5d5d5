#pragma once
// The monster units of one battle side: turns monster indices, levels and
// summons into make data with the list's next id and team. My side counts
// ids from 4000, the enemy's from 5000.
#include <cstdint>
#include <memory>

#include "units/monster_make_data.h"
#include "units/unit_list_abstract.h"

namespace ns_unit::monster {

class monster_list_abstract : public ns_unit::unit_list_abstract {
 public:
  monster_list_abstract(team_type in_team, int32_t in_item_default_id);

  // Made NORMAL, squad -1, no summoner, no stat, no time limit.
  std::unique_ptr<monster_make_data> make_normal_data(int32_t in_index, int32_t in_lv, int32_t in_ingame_type);
  // Null for index -1.
  std::unique_ptr<monster_make_data> make_data(int32_t in_index, int32_t in_squad_id, int32_t in_lv,
                                               int32_t in_ingame_type, unit_enum::make_type in_make_type,
                                               int32_t in_maker_id, std::shared_ptr<const unit_stat> in_stat,
                                               float in_live_duration, logic::enums::obj_list in_additional_info_list);
  // Normal make data standing on that floor of that tower; null for a negative tower id or floor.
  std::unique_ptr<monster_make_data> make_tower_data(int32_t in_index, int32_t in_lv, int32_t in_tower_id,
                                                     int32_t in_tower_floor);
  // Remakes a dead monster at its level, NORMAL, squad -1, no summoner.
  bool revival(unit_revival_data* io_revival_data);
};

class my_monster_list final : public monster_list_abstract {
 public:
  static constexpr int32_t ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM = 4000;
  my_monster_list() : monster_list_abstract(ns_team::team_enum::MY_TEAM, ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM) {}
};

class enemy_monster_list final : public monster_list_abstract {
 public:
  static constexpr int32_t ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM = 5000;
  enemy_monster_list()
      : monster_list_abstract(ns_team::team_enum::ENEMY_TEAM, ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM) {}
};

}  // namespace ns_unit::monster
