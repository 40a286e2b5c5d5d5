/*
 * Fills the two bullet tables: make_data turns each JSON row into a shared model, and
 * load_complete then has every listed model check its own values.
 */
#include "combat/bullet_local_data.h"

namespace ns_bullet {

namespace {

// The lookup result is used without a null test, so index_list must name only rows that have a
// model.
template <class Table>
int check_rows(Table& in_table, std::string_view in_tag) {
  for (const int32_t row : *in_table.index_list()) in_table.get_data_using_index(row)->check_values(in_tag, row);
  return 1;
}

}  // namespace

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<bullet_data>(*in_data) : nullptr;
}

int local_data::load_complete() { return check_rows(*this, TAG); }

local_bullet_unit_data& local_bullet_unit_data::instance() {
  static local_bullet_unit_data table;
  return table;
}

local_bullet_unit_data::model_ptr local_bullet_unit_data::make_data(const json_bullet_unit_data* in_data) {
  return in_data ? std::make_shared<bullet_unit_data>(*in_data) : nullptr;
}

int local_bullet_unit_data::load_complete() { return check_rows(*this, TAG); }

}  // namespace ns_bullet
