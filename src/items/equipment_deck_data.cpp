/*
 * Copies one parsed recipe record into the recipe object, folding its numbered ingredient columns
 * into two lists of usable pairs.
 */
#include "items/equipment_deck_data.h"

namespace ns_equipment {
namespace {

// Index 0 counts as a real index but a count of 0 does not: (0, 3) is kept, while (-1, 2) and (5,
// 0) are dropped.
void add_pair(std::vector<type_count_data>& io_list, int32_t in_index, int32_t in_count) {
  if (in_index >= 0 && in_count > 0) io_list.push_back({in_index, in_count});
}

}  // namespace

int equipment_deck_data::load(const json_deck_data* in_data) {
  if (in_data == nullptr) return 0;
  index_ = in_data->i;
  equipment_index_ = in_data->e_i;
  cost_type_ = in_data->c_t;
  cost_ = in_data->c_v;
  make_cost_type_ = in_data->m_c_t;
  make_cost_ = in_data->m_c_v;
  make_enable_lv_ = in_data->m_l;
  // Emptied first, so loading the same object again does not append to the previous ingredients.
  boss_ingredient_items_.clear();
  equipment_ingredient_items_.clear();
  add_pair(boss_ingredient_items_, in_data->b_m1_i, in_data->b_m1_c);
  add_pair(boss_ingredient_items_, in_data->b_m2_i, in_data->b_m2_c);
  add_pair(equipment_ingredient_items_, in_data->i1_i, in_data->i1_c);
  add_pair(equipment_ingredient_items_, in_data->i2_i, in_data->i2_c);
  return 1;
}

}  // namespace ns_equipment
