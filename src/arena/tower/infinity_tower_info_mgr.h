#pragma once
// The player's tower state as the server last reported it: the current
// floor (clamped to 1..1000, each change raised), the best floor and the
// number of returns. Nothing is kept on the device.
#include <cstdint>

#include "frame/encrypt_obj.h"

namespace ns_infinity_tower {

class infinity_tower_info_mgr {
 public:
  static infinity_tower_info_mgr& instance();
  infinity_tower_info_mgr(const infinity_tower_info_mgr&) = delete;
  infinity_tower_info_mgr& operator=(const infinity_tower_info_mgr&) = delete;

  int32_t current_lv() const { return current_lv_e_.get_value(); }
  // Clamped to the tower's floors; the tower manager hears of the new floor.
  void set_current_lv(int32_t in_value);
  int32_t best_lv() const { return best_lv_; }
  void set_best_lv(int32_t in_value) { best_lv_ = in_value; }
  int32_t return_count() const { return return_count_; }

  // A current floor below 1 counts as floor 1. Returns 1.
  int load_from_server(int32_t in_current_lv, int32_t in_best_lv, int32_t in_return_count);
  // Back to a new player's state: floor 1, no best floor, no returns.
  void reset();

 private:
  infinity_tower_info_mgr() = default;

  encrypt_obj_int current_lv_e_{1};
  int32_t best_lv_ = 0;
  int32_t return_count_ = 0;
};

}  // namespace ns_infinity_tower
