#pragma once
// One stage's progress: the level played next, the level whose fixed rewards
// are due, the best clear time and the reward entries already received.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"

namespace map {

class stage_reward_data;

class stage_info {
 public:
  explicit stage_info(int32_t in_index) : index_(in_index) {}

  int32_t index() const { return index_; }
  // A damaged holder reads -1, which callers treat as no progress.
  int32_t lv() const { return read(lv_e_); }
  // Ignored for 0 or less, a stage missing from the table, or a stage already
  // cleared at its top level; otherwise stored as given (not capped).
  void set_lv(int32_t in_value);
  int32_t lv_for_reward() const { return read(lv_for_reward_e_); }
  void set_lv_for_reward(int32_t in_value) { lv_for_reward_e_.set_value(in_value, false); }
  int32_t clear_time() const { return read(clear_time_e_); }
  void set_clear_time(int32_t in_value) { clear_time_e_.set_value(in_value, false); }
  const std::vector<int32_t>& reward_index_list() const { return reward_index_list_; }

  // Records a received entry. A repeat is accepted only for a SUB entry
  // (nothing added); a negative list index is refused.
  bool add_reward(int32_t in_list_index, map_enum::reward_appear_type in_appear_type);
  bool add_reward(const stage_reward_data* in_entry);
  bool is_exist_reward(int32_t in_list_index) const;
  bool is_exist_reward(const stage_reward_data* in_entry) const;

 private:
  static int32_t read(const encrypt_obj_int& in_holder) {
    return in_holder.is_invalid() ? -1 : in_holder.get_value();
  }

  int32_t index_;
  encrypt_obj_int lv_e_{1};
  encrypt_obj_int lv_for_reward_e_{-1};
  encrypt_obj_int clear_time_e_{0};
  std::vector<int32_t> reward_index_list_;
};

using stage_info_ptr = std::shared_ptr<stage_info>;

}  // namespace map
