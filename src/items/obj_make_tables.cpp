/*
 * Turns json rows into recipes and hangs conditions on the recipes they name. The second step
 * looks recipes up in the first table, so conditions loaded too early find nothing to attach to.
 */
#include "items/obj_make_tables.h"

namespace ns_obj_make {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<obj_make_data>();
  row->init();
  return row->load(in_data) ? row : nullptr;
}

local_condition_data& local_condition_data::instance() {
  static local_condition_data table;
  return table;
}

std::shared_ptr<obj_make_condition_data> local_condition_data::make_condition_data(const json_condition_data* in_data) {
  // Checked before loading, so a minimum of 0 drops the row even when its maximum is 500.
  if (!in_data || in_data->t < 0 || in_data->v_mi < 1 || in_data->v_ma < 1) return nullptr;
  auto condition = std::make_shared<obj_make_condition_data>();
  return condition->load(in_data) ? condition : nullptr;
}

local_condition_data::model_ptr local_condition_data::make_data(const json_condition_data* in_data) {
  auto condition = make_condition_data(in_data);
  if (!condition) return nullptr;
  // A condition for recipe 7 in a table of 0 and 1 is dropped here.
  if (const auto recipe = local_data::instance().get_data_using_index(condition->base_index()))
    recipe->condition_add(std::move(condition));
  return nullptr;
}

}  // namespace ns_obj_make
