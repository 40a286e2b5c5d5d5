/*
 * Turns soldier records into rows and links them into job trees once loading ends. The records
 * name only the previous job, so load_complete first derives the next-job lists and then walks
 * them to number the depths; the second step depends on the first.
 */
#include "heroes/soldier_local_data.h"

namespace ns_unit::soldier {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  auto row = std::make_shared<soldier_data>();
  row->load(in_data);
  return row;
}

int local_data::load_complete() {
  set_job_change_next_index();
  set_job_change_tree_index();
  return 1;
}

// Special soldiers and first jobs are skipped, as is a previous job without a row.
void local_data::set_job_change_next_index() {
  const auto* keys = index_list();
  if (keys == nullptr) return;
  for (int32_t key : *keys) {
    const auto row = get_data_using_index(key);
    if (!row || row->type() != soldier_enum::NORMAL || row->job_prev_soldier_index() == soldier_enum::NONE) continue;
    if (const auto prev = get_data_using_index(row->job_prev_soldier_index())) prev->add_job_next_soldier_index(row->soldier_index());
  }
}

void local_data::set_job_change_tree_index() {
  const auto* keys = index_list();
  if (keys == nullptr) return;
  for (int32_t key : *keys) {
    const auto row = get_data_using_index(key);
    if (!row || row->type() != soldier_enum::NORMAL || row->job_prev_soldier_index() != soldier_enum::NONE) continue;
    row->set_job_tree_index(0);
    set_job_change_tree_index_recursive(1, row->job_next_soldier_index_list());
  }
}

// If kind 5 follows kind 4 and kind 6 follows 5, they get depths 0, 1 and 2. Rows in a ring all
// have a predecessor, so no root leads to them and the recursion ends.
void local_data::set_job_change_tree_index_recursive(int32_t in_depth, const std::vector<soldier_enum::index>& in_list) {
  if (in_depth < 0 || in_list.empty()) return;
  for (soldier_enum::index kind : in_list) {
    const auto row = get_data_using_index(kind);
    if (!row) continue;
    row->set_job_tree_index(in_depth);
    set_job_change_tree_index_recursive(in_depth + 1, row->job_next_soldier_index_list());
  }
}

}  // namespace ns_unit::soldier
