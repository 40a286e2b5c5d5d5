#pragma once
// ns_reward_box::reward_box_info_mgr: the held boxes by slot (insertion
// order, the order the box inventory lists them) and the inventory size
// (12..120). The boxes live on the server: the store is filled from the
// login answer and the box list and is never written to the settings file.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "goods/reward_box_info.h"

namespace ns_reward_box {

class reward_box_info_mgr {
 public:
  static constexpr const char* TAG = "reward_box.reward_box_info_mgr";
  using info_ptr = std::shared_ptr<reward_box_info>;

  static reward_box_info_mgr& instance();

  // Adds `in_count` boxes of the grade, each in the smallest free slot and
  // reported to the server with the force flag. Refused (0) for a count
  // below 1, grade -1, or, without the force flag, when they do not all fit.
  // A count above the inventory maximum is refused even with the force
  // flag, with a diagnostics line: no inventory holds that many boxes.
  int add_item(int32_t in_grade, int32_t in_count, bool in_need_save, bool in_need_refresh, bool in_is_force);
  // A server row; ignored (0) for a slot below 0, grade -1 or a received box.
  int load_from_server(int32_t in_slot, int32_t in_grade, int32_t in_remain_sec, bool in_is_received);
  int remove_item(int32_t in_slot, bool in_need_save, bool in_need_refresh);
  int remove_item(const std::vector<int32_t>* in_slots, bool in_need_refresh);
  // Every counting box with seconds left loses the seconds; 0 when the
  // seconds are not positive or nothing is held.
  int reduce_cooltime(int32_t in_sec);
  // Clamped to 12..120; raises the inventory refresh. 1.
  int inventory_count_set(int32_t in_count, bool in_need_save);
  // False for n < 0; n = 0: count >= size; else size < count + n.
  bool is_inventory_max(int32_t in_count) const;
  info_ptr get_item(int32_t in_slot) const;

  void reset_items() { items_.reset(); }
  void init();
  void reset();
  // The boxes are the server's: nothing is written.
  int save() const { return 0; }

  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }
  // -1 when nothing is held; else the smallest wait above 0 among the
  // counting boxes, 0 when none of them has seconds left.
  int32_t remain_sec_min() const;
  bool is_full() const { return remain_count() < 1; }
  int32_t inventory_count() const { return inventory_count_; }
  int32_t remain_count() const { return inventory_count_ - count(); }
  int32_t last_add_inventory_index() const { return last_add_inventory_index_; }

 private:
  reward_box_info_mgr() = default;
  // The first slot number no held box uses.
  int32_t empty_slot() const;

  data_struct<int32_t, info_ptr> items_;
  int32_t inventory_count_ = reward_box_enum::DEFAULT_INVENTORY_COUNT;
  int32_t last_add_inventory_index_ = -1;
};

}  // namespace ns_reward_box
