#pragma once
// The world map stage that stands for the tower.
#include <cstdint>

namespace ns_infinity_tower {

class infinity_tower_data {
 public:
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_value) { stage_index_ = in_value; }

 private:
  int32_t stage_index_ = -1;
};

}  // namespace ns_infinity_tower
