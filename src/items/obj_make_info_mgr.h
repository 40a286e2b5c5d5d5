#pragma once
// The player's jobs, one per recipe held, in the order they arrived; the
// slot operations of the equipment-select popup and the countdown's step.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "items/obj_make_data.h"
#include "items/obj_make_info.h"

namespace ns_obj_make {

class obj_make_info_mgr {
 public:
  using info_ptr = std::shared_ptr<obj_make_info>;

  static obj_make_info_mgr& instance();

  void init() { init_items(); }
  void init_items() { items_ = data_struct<int32_t, info_ptr, obj_make_index_comparer>(); }
  void reset() { init_items(); }
  void reset_items() { init_items(); }

  info_ptr get_item(int32_t in_index) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  // A row never overwrites a job already held.
  int load_from_server(int32_t in_index, int32_t in_count, int32_t in_count_max, int32_t in_remain_sec,
                       bool in_is_new);
  int add_item(int32_t in_index, bool in_is_send_server);

  bool is_equipped(int32_t in_index, int32_t in_reward_type, int32_t in_inventory_index) const;
  int add_ingredient_item(int32_t in_index, int32_t in_slot, int32_t in_reward_type, int32_t in_inventory_index,
                          bool in_is_send_server, bool in_is_refresh);
  int unequip_ingredient_item(int32_t in_index, int32_t in_slot, int32_t in_reward_type, bool in_is_send_server,
                              bool in_is_refresh);

  // Counts every running job down; jobs without a time limit, ended jobs and
  // jobs at their make maximum stand still.
  int reduce_cooltime(int32_t in_sec);
  // The shortest period among running jobs; 0 when none runs, -1 without jobs.
  int32_t remain_sec_min() const;

 private:
  obj_make_info_mgr() = default;
  // Sends the slot's new item and asks the screens to refresh, as the caller asked.
  static void after_slot_change(int32_t in_index, int32_t in_slot, int32_t in_inventory_index,
                                bool in_is_send_server, bool in_is_refresh);

  data_struct<int32_t, info_ptr, obj_make_index_comparer> items_;
};

}  // namespace ns_obj_make
