#pragma once
// The record maker of a battle side over its unit lists: kind facts come
// from the unit and monster tables, records from the side's object, monster
// and hero lists; soldier records through team_make_links. A missing list
// makes no record.
#include "battle/sides/reserved_record_maker.h"

namespace ns_unit::game_obj {
class game_obj_list;
}
namespace ns_unit::monster {
class monster_list_abstract;
}
namespace ns_unit::hero {
class hero_list_abstract;
}

namespace ns_team {

struct reserved_record_lists_args {
  team_enum::team_type team = team_enum::NONE;
  ns_unit::game_obj::game_obj_list* game_obj_list = nullptr;
  ns_unit::monster::monster_list_abstract* monster_list = nullptr;
  ns_unit::hero::hero_list_abstract* hero_list = nullptr;
};

class reserved_record_lists final : public reserved_record_maker {
 public:
  explicit reserved_record_lists(const reserved_record_lists_args& in_args) : args_(in_args) {}

  bool has_kind(unit_type in_type, int32_t in_index) const override;
  bool is_boss(unit_type in_type, int32_t in_index) const override;
  bool is_tanker(unit_type in_type, int32_t in_index) const override;
  bool is_dwarf(int32_t in_monster_index) const override;
  bool is_enable_move(unit_type in_type, int32_t in_index) const override;
  bool is_boss_ingredient_monster(int32_t in_monster_index) const override;

  record game_obj(int32_t in_index, int32_t in_lv, int32_t in_squad_id) override;
  record game_obj_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor,
                        int32_t in_floor_max) override;
  record monster(int32_t in_index, int32_t in_lv) override;
  record monster_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override;
  record hero_grown(int32_t in_hero_index, int32_t in_lv) override;
  record hero_tower(int32_t in_hero_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override;
  record hero_owned(int32_t in_hero_index) override;
  record soldier_normal(const soldier_record_args& in_args) override;
  record soldier_tower(int32_t in_soldier_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override;

 private:
  reserved_record_lists_args args_;
};

}  // namespace ns_team
