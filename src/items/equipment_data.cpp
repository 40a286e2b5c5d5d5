/*
 * Turns an item's data row into checked values on top of the base class's loading, then loads its
 * stats from a second row. That row's index comes from the item's own row or, when negative, from
 * its grade and whether it is a cane; the base item's type chooses the table. The base index and
 * the grade must therefore be stored before the stat row is looked up.
 */
#include "items/equipment_data.h"

#include <vector>

#include "items/equipment_base_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_stat_data.h"
#include "items/equipment_tables.h"

namespace ns_equipment {
namespace {

using type_t = equipment_enum::type;
using sub_type_t = equipment_enum::sub_type;

// Default stat rows by grade: A takes the higher row, SET the lower.
int32_t default_row_for_grade(int32_t in_grade, bool in_is_cane) {
  // Canes have their own block of five rows after the first five, so grade B gives row 2 normally
  // and row 7 for a cane.
  const int32_t first = in_is_cane ? 5 : 0;
  switch (in_grade) {
    case equipment_enum::C: return first + 1;
    case equipment_enum::B: return first + 2;
    case equipment_enum::A: return first + 4;
    case equipment_enum::SET: return first + 3;
    default: return first;
  }
}

}  // namespace

const ns_stat_obj::stat_obj_ability_data* equipment_data::get_ability_data_for_load(int in_index) const {
  // The raw pointer owns nothing; the table has to keep the row alive while it is used.
  return local_ability_data::instance().get_data_using_index(in_index).get();
}

std::shared_ptr<equipment_base_data> equipment_data::base_data() const {
  return local_base_data::instance().get_data_using_index(base_index_);
}

int equipment_data::load(const json_data* in_data) {
  // The base part is read first, and its failure leaves the fields below untouched.
  if (!stat_obj_data::load(in_data)) return 0;
  base_index_ = in_data->ba_i;
  // A number outside the enum becomes NONE, which gets the same default stat row as D.
  grade_ = (in_data->g >= equipment_enum::D && in_data->g < equipment_enum::END) ? static_cast<grade_t>(in_data->g)
                                                                                   : grade_t::NONE;
  appear_type_ = (in_data->p_e == 1 || in_data->p_e == 2) ? static_cast<appear_t>(in_data->p_e) : appear_t::NONE;
  is_unique_ = in_data->i_u == 1;
  disabled_type_ = in_data->da_t;
  boss_ingredient_index_for_reinforcement_ = in_data->r_bi;
  // Row 0 is a real row, so only a negative index asks for the default.
  load_stat_row(in_data->s_i >= 0 ? in_data->s_i : get_default_stat_index());
  return 1;
}

void equipment_data::load_stat_row(int32_t in_stat_index) {
  if (in_stat_index < 0) return;  // no base row: no default, no stats
  const std::shared_ptr<equipment_stat_data> row = get_equipment_stat_data(in_stat_index);
  if (!row) {
    // The index is kept as a record of the gap, and the load still succeeds without stats.
    stat_row_missing_ = in_stat_index;
    return;
  }
  std::vector<ns_unit::stat_minmax_data> candidates;
  // Empty entries are skipped, so the candidates hold only real stats.
  for (const auto& entry : row->add_stat_list())
    if (entry) candidates.push_back(*entry);
  load_stat(row->stat().value_or(ns_unit::stat_minmax_data{}), row->add_stat_min(), row->add_stat_max(),
            &candidates);
}

int32_t equipment_data::get_default_stat_index() const {
  const auto base = base_data();
  if (!base) return -1;
  const bool is_cane = base->type() == type_t::WEAPON && base->sub_type() == sub_type_t::CANE;
  return default_row_for_grade(grade_, is_cane);
}

// The same position means a different row in each table, so it has no meaning without the base
// item's type.
std::shared_ptr<equipment_stat_data> equipment_data::get_equipment_stat_data(int32_t in_position) const {
  if (in_position < 0) return nullptr;
  const auto base = base_data();
  if (!base) return nullptr;
  switch (base->type()) {
    case type_t::WEAPON: return local_stat_weapon_data::instance().get_data_using_index(in_position);
    case type_t::SHIELD: return local_stat_shield_data::instance().get_data_using_index(in_position);
    case type_t::RING: return local_stat_ring_data::instance().get_data_using_index(in_position);
    case type_t::NECKLACE: return local_stat_necklace_data::instance().get_data_using_index(in_position);
    default: return nullptr;
  }
}

bool equipment_data::check_exception_boss_ingredient() const {
  const bool is_high = grade_ == equipment_enum::A || grade_ == equipment_enum::SET;
  const bool names_one = boss_ingredient_index_for_reinforcement_ >= 0;
  // True marks inconsistent data: grades A and SET must name a boss ingredient and the others must
  // not. Grade A with -1 gives true, grade B with -1 gives false.
  return is_high != names_one;
}

}  // namespace ns_equipment
