#pragma once
// The row readers of the arena's answers. Each reads one list at the cursor
// and moves the cursor past its "end"; the caller measures the answer whole first.
#include <optional>
#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_records.h"
#include "network/packet_types.h"

namespace ns_pvp_basic {

class util_packet_retrieve {
 public:
  static constexpr int RANKING_WIDTH = 4, RANKING_PARTY_WIDTH = 3;
  static constexpr int SCORE_WIDTH = 4, REWARD_WIDTH = 7, REWARD_BATTLE_WIDTH = 4;

  // Rows of (uid, score, rank, name); none for an empty list.
  std::optional<std::vector<ranking_data>> ranking_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Rows of (uid, slot, hero) added to the page's records; false, nothing
  // read, for a missing or empty page.
  bool ranking_party_retrieve(const lib_network::packet* in_fields, std::vector<ranking_data>* io_list,
                              int& io_index) const;
  static ranking_data* get_ranking_data(const std::string& in_uid, std::vector<ranking_data>* in_list);
  // Into the standards store; each the number of rows read.
  int score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int reward_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int reward_battle_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_pvp_basic
