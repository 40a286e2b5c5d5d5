#pragma once
// Answers questions about the buff table; no state of its own.
#include <cstdint>
#include <memory>

#include "combat/buff_data.h"

namespace ns_buff {

class buff_mgr {
 public:
  static buff_mgr& instance();

  // The row; null when missing.
  std::shared_ptr<buff_data> get_data(int32_t in_buff_index) const;
  bool is_dps_attack(int32_t in_buff_index) const;
  bool is_duration_need(int32_t in_buff_index) const;
  bool is_enable_prob_reduce_debuff(int32_t) const { return false; }

 private:
  buff_mgr() = default;
};

}  // namespace ns_buff
