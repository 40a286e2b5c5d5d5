#pragma once
// The row readers of the region defence answers. Each reads one list from
// after `io_index` (the last field consumed) and leaves the index on its
// "end"; rows of another width are skipped.
#include <cstdint>
#include <optional>

#include "network/packet_types.h"
#include "parties/party_data.h"

namespace ns_guild_party {

class util_packet_retrieve {
 public:
  static constexpr int PARTY_WIDTH = 3;  // stage, slot, hero
  static constexpr int JOKER_WIDTH = 3;
  static constexpr int USER_PARTY_WIDTH = 2;  // slot, hero
  static constexpr int SOLDIER_WIDTH = 4;     // hero, soldier slot, position type, soldier table index

  // The player's rows, each placed forced through the party model's routing
  // (no request, event or notice); a row whose placement fails is dropped.
  // 1 when rows were read.
  int party_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int joker_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Another owner's party rows as records in row order; none without rows.
  std::optional<ns_party::party_list> party_user_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Soldier rows onto the first record of their hero; rows of other heroes dropped.
  int soldier_retrieve(const lib_network::packet* in_fields, ns_party::party_list* io_list, int& io_index) const;
  static ns_party::party_data* get_party_data(ns_party::party_list* in_list, int32_t in_hero);

 private:
  int place_rows(const lib_network::packet* in_fields, int& io_index, bool in_is_party) const;
};

}  // namespace ns_guild_party
