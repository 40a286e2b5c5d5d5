#pragma once
// The tower's monster table: each floor's monsters follow from its ten-floor
// block alone (a 20-block cycle), with a block boss on every 10th floor and
// the red dragon on every 100th.
#include <cstdint>
#include <optional>
#include <vector>

namespace ns_infinity_tower {

class util_monster {
 public:
  // None for a floor below 1.
  std::optional<std::vector<int32_t>> make_monster_index_list(int32_t in_floor) const;
  // ceil(floor / 10) in single precision: the floor's ten-floor block.
  static int32_t block_of(int32_t in_floor);
};

}  // namespace ns_infinity_tower
