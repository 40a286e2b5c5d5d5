#pragma once
// What the reserved-list builders and the enemy order ask about unit kinds,
// and how they get make records: one interface per side, so that a builder
// reads the same whether the records come from the side's unit lists
// (reserved_record_lists) or from a test.
#include <cstdint>
#include <memory>

#include "frame/battle_enums.h"
#include "units/unit_make_data.h"

namespace ns_team {

// One soldier of a hero's squad, as its slot gives it.
struct soldier_record_args {
  int32_t soldier_index = -1;
  int32_t inventory_index = -1;
  int32_t squad_id = -1;
  int32_t lv = 1;
  int32_t transcedence_lv = 0;
  int32_t maker_id = -1;
  int32_t pos_type = -1;
};

class reserved_record_maker {
 public:
  using record = std::unique_ptr<ns_unit::unit_make_data>;
  using unit_type = ns_unit::unit_enum::unit_type;
  virtual ~reserved_record_maker() = default;

  // --- kind facts -------------------------------------------------------------
  // The kind has a row in its table.
  virtual bool has_kind(unit_type in_type, int32_t in_index) const = 0;
  virtual bool is_boss(unit_type in_type, int32_t in_index) const = 0;
  virtual bool is_tanker(unit_type in_type, int32_t in_index) const = 0;
  virtual bool is_dwarf(int32_t in_monster_index) const = 0;
  // A positive base move speed.
  virtual bool is_enable_move(unit_type in_type, int32_t in_index) const = 0;
  // The monster's row names a boss ingredient.
  virtual bool is_boss_ingredient_monster(int32_t in_monster_index) const = 0;

  // --- records (null when refused) --------------------------------------------
  virtual record game_obj(int32_t in_index, int32_t in_lv, int32_t in_squad_id) = 0;
  // A negative tower id makes the record its own tower's root.
  virtual record game_obj_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor,
                                int32_t in_floor_max) = 0;
  virtual record monster(int32_t in_index, int32_t in_lv) = 0;
  virtual record monster_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) = 0;
  // A hero grown from the level alone.
  virtual record hero_grown(int32_t in_hero_index, int32_t in_lv) = 0;
  virtual record hero_tower(int32_t in_hero_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) = 0;
  // The side's owned hero (its own level, awakening, transcendence, stars).
  virtual record hero_owned(int32_t in_hero_index) = 0;
  virtual record soldier_normal(const soldier_record_args& in_args) = 0;
  virtual record soldier_tower(int32_t in_soldier_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) = 0;
};

}  // namespace ns_team
