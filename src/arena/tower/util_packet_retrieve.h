#pragma once
// Reads the tower ranking's 12-field rows: uid, best floor, rank, name, the
// party-shown flag and the seven heroes of the recorded party.
#include <optional>
#include <vector>

#include "arena/tower/infinity_tower_ranking_data.h"
#include "network/packet_types.h"

namespace ns_infinity_tower {

class util_packet_retrieve {
 public:
  static constexpr int RANKING_WIDTH = 12;
  static constexpr int HERO_FIELD_FIRST = 5;
  static constexpr int HERO_FIELD_COUNT = 7;

  // Every row, the shown party's heroes added; a shown record without a
  // hero is marked hidden. None when no row was read.
  std::optional<std::vector<infinity_tower_ranking_data>> ranking_retrieve(const lib_network::packet* in_fields,
                                                                           int& io_index) const;
  // The first row, its flag as sent. None without a row.
  std::optional<infinity_tower_ranking_data> my_record_retrieve(const lib_network::packet* in_fields,
                                                                int& io_index) const;
};

}  // namespace ns_infinity_tower
