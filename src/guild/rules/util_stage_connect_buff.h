#pragma once
// The connected-region count: the largest group of one team's regions,
// linked through the stage table's next and previous links, that touches a
// stage; at most 20. Groups met from different neighbours are not added.
// Walks follow the links in list order (next, then previous); no state.
#include <cstdint>
#include <vector>

namespace ns_guild {

class util_stage_connect_buff {
 public:
  int32_t find_connect_count(int32_t in_team, int32_t in_stage_index) const;
  // count x 0.05 in single precision, clamped to [0, 1]; 0 below one.
  static float calc_buff(int32_t in_count);
  float calc_buff(int32_t in_team, int32_t in_stage_index) const {
    return calc_buff(find_connect_count(in_team, in_stage_index));
  }

 private:
  int32_t find_group(int32_t in_team, const std::vector<int32_t>& in_neighbours) const;
  void walk(int32_t in_team, int32_t in_stage_index, std::vector<int32_t>& io_visited) const;
};

}  // namespace ns_guild
