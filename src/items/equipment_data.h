#pragma once
// A catalogue row of "data/equipment": a base row at a grade, with its own
// copies of the stat ranges and ability template it rolls from.
#include <cstdint>
#include <memory>
#include <string_view>

#include "abilities/stat_obj_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_json_data.h"

namespace ns_equipment {

class equipment_base_data;
class equipment_stat_data;

class equipment_data : public ns_stat_obj::stat_obj_data {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_data";
  using grade_t = equipment_enum::grade;
  using appear_t = equipment_enum::appear_type;

  const ns_stat_obj::stat_obj_ability_data* get_ability_data_for_load(int in_index) const override;

  // 0 when the base part fails, else 1. A stat row that the stat table does
  // not hold leaves the row without stats (`is_stat_row_missing`).
  int load(const json_data* in_data);

  // The default stat row for the base row and grade; -1 without base row.
  int32_t get_default_stat_index() const;
  // The stat row at that position of the table of the item's type; null
  // for a negative position, a missing base row or an unknown type.
  std::shared_ptr<equipment_stat_data> get_equipment_stat_data(int32_t in_position) const;
  bool check_exception_boss_ingredient() const;

  int32_t base_index() const { return base_index_; }
  grade_t grade() const { return grade_; }
  bool is_unique() const { return is_unique_; }
  int32_t disabled_type() const { return disabled_type_; }
  int32_t boss_ingredient_index_for_reinforcement() const { return boss_ingredient_index_for_reinforcement_; }
  appear_t appear_type() const { return appear_type_; }
  bool pick_enable2() const { return appear_type_ == appear_t::PICK; }
  // The stat row the record names (or its default) is not in its table.
  bool is_stat_row_missing() const { return stat_row_missing_ >= 0; }
  int32_t missing_stat_row() const { return stat_row_missing_; }
  std::shared_ptr<equipment_base_data> base_data() const;

 private:
  void load_stat_row(int32_t in_stat_index);

  int32_t base_index_ = -1;
  grade_t grade_ = grade_t::NONE;
  int32_t disabled_type_ = -1;
  appear_t appear_type_ = appear_t::NONE;
  bool is_unique_ = false;
  int32_t boss_ingredient_index_for_reinforcement_ = -1;
  int32_t stat_row_missing_ = -1;
};

}  // namespace ns_equipment
