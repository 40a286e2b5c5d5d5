/*
 * Builds the rows of the three skill tables, each table a single instance created on first use. A
 * skill row searches the active or passive table while it loads, so those must be filled
 * beforehand.
 */
#include "combat/skill_local_data.h"

namespace ns_skill {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<skill_data>();
  // A skill whose use row is absent is still returned, with use type NONE.
  row->load(*in_data);
  return row;
}

local_active_data& local_active_data::instance() {
  static local_active_data table;
  return table;
}

local_active_data::model_ptr local_active_data::make_data(const json_active_data* in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<skill_active_data>();
  row->load(*in_data);
  return row;
}

local_passive_data& local_passive_data::instance() {
  static local_passive_data table;
  return table;
}

local_passive_data::model_ptr local_passive_data::make_data(const json_passive_data* in_data) {
  return in_data ? std::make_shared<skill_passive_data>(*in_data) : nullptr;
}

}  // namespace ns_skill
