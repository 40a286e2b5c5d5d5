#pragma once
// The soldier units of one battle side: owned soldiers (my side, the arena
// opponent) and table soldiers of stage and tower enemies become make data
// with the list's next id. My side counts ids from 2001, the enemy's from
// 3001. The factory comes from the soldier links (the soldier battle
// unit's); without one every make data is refused.
#include <any>
#include <cstdint>
#include <optional>

#include "heroes/soldier_make_data.h"
#include "units/unit_list_abstract.h"

namespace ns_unit {
class unit_revival_data;
}

namespace ns_unit::soldier {

class soldier_list_abstract : public ns_unit::unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_list_abstract";
  using pos_type = soldier_make_data::pos_type;

  soldier_list_abstract(team_type in_team, int32_t in_item_default_id);

  void init() override;
  // None for a negative kind or a list without factory.
  std::optional<soldier_make_data> make_data(int32_t in_index, int32_t in_inventory_index, int32_t in_squad_id,
                                             int32_t in_lv, int32_t in_transcedence_lv,
                                             unit_enum::make_type in_make_type, int32_t in_maker_id,
                                             float in_live_duration, float in_attack_hurt_damage_reduce_summon,
                                             pos_type in_pos_type_along_hero, std::any in_additional_info);
  // Lives until the battle ends, no summon reduction, nothing carried.
  std::optional<soldier_make_data> make_normal_data(int32_t in_index, int32_t in_inventory_index,
                                                    int32_t in_squad_id, int32_t in_lv, int32_t in_transcedence_lv,
                                                    unit_enum::make_type in_make_type, int32_t in_maker_id,
                                                    pos_type in_pos_type_along_hero);
  // A table soldier standing on that floor of that tower; none for a negative tower id or floor.
  std::optional<soldier_make_data> make_tower_data(int32_t in_index, int32_t in_lv, int32_t in_tower_id,
                                                   int32_t in_tower_floor);
  // Remakes a dead soldier with a new id; false without a share of hp or kind.
  virtual bool revival(unit_revival_data* io_revival_data);
};

class my_soldier_list final : public soldier_list_abstract {
 public:
  my_soldier_list()
      : soldier_list_abstract(ns_team::team_enum::MY_TEAM, unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM) {
    my_soldier_list::init();
  }
};

class enemy_soldier_list final : public soldier_list_abstract {
 public:
  enemy_soldier_list()
      : soldier_list_abstract(ns_team::team_enum::ENEMY_TEAM, unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_ENEMY_TEAM) {
    enemy_soldier_list::init();
  }
};

}  // namespace ns_unit::soldier
