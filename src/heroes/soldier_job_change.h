#pragma once
// Job changes along a soldier's job tree: the level each depth needs, the
// cost of leaving a depth (gold and ingredient C from depth 0, star stones
// and ingredient B from depth 1), the confirm popup and the change itself.
// Everything is checked before anything is paid.
#include <cstdint>
#include <memory>

#include "frame/logic_enums.h"
#include "heroes/soldier_enum.h"

namespace ns_unit::soldier {

class soldier_data;
class soldier_info;

class util_job_change {
 public:
  // 30 for depth 1, 50 for depth 2, -1 otherwise.
  static int32_t get_job_change_lv(int32_t in_job_tree_index);
  // The cost of leaving a depth: goods kind and amount, ingredient grade and count; -1 outside 0..1.
  static int32_t get_cost_type(int32_t in_job_tree_index);
  static int32_t get_cost(int32_t in_job_tree_index);
  static int32_t get_need_item_type(int32_t in_job_tree_index);
  static int32_t get_need_item(int32_t in_job_tree_index);

  // The first job of the row's tree (the last row that exists on the way up).
  static std::shared_ptr<soldier_data> get_root_soldier_data(const std::shared_ptr<soldier_data>& in_row);
  static bool is_exist_in_job_tree(const soldier_data* in_row, soldier_enum::index in_target_soldier_index);
  // Only the first next job of the list decides.
  static bool is_job_change_enable(const soldier_info* in_soldier);
  static bool is_job_change_enable(const soldier_info* in_soldier, soldier_enum::index in_target_soldier_index);

  static bool show_job_change_confirm_popup(soldier_info* in_soldier, soldier_enum::index in_target_soldier_index);
  static bool job_change(soldier_info* in_soldier, soldier_enum::index in_target_soldier_index);
  // The confirm: the soldier's inventory index, then the target kind.
  static void onJobChange(const logic::enums::obj_list& in_list);

  static bool has_goods(int32_t in_job_tree_index);
  static bool sub_goods(int32_t in_job_tree_index);
};

}  // namespace ns_unit::soldier
