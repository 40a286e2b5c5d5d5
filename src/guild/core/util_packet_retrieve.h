#pragma once
// The row parsers of the guild answers: each reads one row list (rows of a
// fixed width closed by "end") from after `io_index` and leaves the index on
// its "end", so the next list of the same answer follows. Numbers that do
// not read are -1; texts are kept as sent.
#include <cstdint>
#include <vector>

#include "guild/core/guild_board_data.h"
#include "guild/rules/guild_season_records.h"
#include "network/packet_types.h"

namespace ns_guild {

class util_packet_retrieve {
 public:
  static constexpr int MY_TEAM_WIDTH = 2;
  static constexpr int STAGE_WIDTH = 6;
  static constexpr int STAGE_EACH_WIDTH = 7;
  static constexpr int BATTLE_RESULT_WIDTH = 7;
  static constexpr int SCORE_STANDARD_WIDTH = 4;
  static constexpr int SCORE_MONSTER_STANDARD_WIDTH = 2;
  static constexpr int REWARD_STANDARD_WIDTH = 5;
  static constexpr int SCORE_REWARD_WIDTH = 7;
  static constexpr int TEAM_REWARD_WIDTH = 5;
  static constexpr int TEAM_REWARD_SUB_WIDTH = 4;
  static constexpr int NEW_TEAM_WIDTH = 2;
  static constexpr int BOARD_WIDTH = 4;
  static constexpr int RANKING_WIDTH = 8;

  // The rows of one list; empty when it has none.
  static lib_network::packet_rows rows(const lib_network::packet* in_fields, int in_width, int& io_index);

  // Login: the first row's team and grade into the guild state; 0 without rows.
  int my_team_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // The region list into the owner table (each record reset and filled); the rows read.
  int stage_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Standards into their store; the rows read (reward rows of other grades skipped).
  int score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int score_monster_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int reward_score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int reward_team_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Season result: the first row of each list, none without rows.
  guild_score_reward_ptr score_reward_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  guild_team_reward_ptr team_reward_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  guild_team_reward_sub_ptr team_reward_sub_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  guild_new_team_ptr new_team_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  std::vector<guild_board_data> board_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_guild
