#pragma once
// How a reinforcement level raises a stat: flat stats by a share of
// themselves per level, percent stats by an absolute amount per level.
#include <array>

#include "frame/battle_enums.h"

namespace ns_stat_obj {

class util_reinforcement {
 public:
  // The rise per level of stats 0..19; 0 for any other index.
  static float get_add_ratio(int in_stat_index);
  float get_stat_value_include_reinforcement(int in_stat_index, float in_value, int in_lv) const;

 private:
  static constexpr std::array<float, 20> k_add_ratio = {0.05f,  0.05f,  0.05f, 0.05f, 0.05f, 0.01f, 0.02f,
                                                        0.005f, 0.005f, 0.01f, 0.0f,  0.01f, 0.01f, 0.01f,
                                                        0.01f,  0.01f,  0.01f, 0.01f, 0.01f, 0.01f};
};

}  // namespace ns_stat_obj
