#pragma once
// The card texts of the card requests (basic, ability, summoner ratios) and
// the readers of the card row lists of the login and refetch answers.
#include <cstdint>
#include <string>
#include <vector>

#include "network/packet_types.h"

namespace ns_card {

class card_info;

class util_packet_str {
 public:
  std::string make_str_basic(const card_info* in_card) const;
  std::string make_str_ability(const card_info* in_card) const;
  std::string make_str_stat_summoner(const card_info* in_card) const;
};

class util_packet_retrieve {
 public:
  static constexpr int CARD_WIDTH = 6;
  static constexpr int ABILITY_WIDTH = 7;
  static constexpr int SUMMONER_WIDTH = 6;

  // Each reads its rows after `io_index` into the player's store and leaves
  // the index on the list's "end"; 1 when a row was read.
  int card_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int card_ability_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int card_stat_summoner_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int inventory_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

}  // namespace ns_card
