#pragma once
// The three region defence requests and their answers: the player's
// defences ("guild_party_get_req", which also carries the region card
// sets), another owner's defence of a region for previews, and a region's
// changed slots. Requests are queued, duplicates allowed. Answers are
// measured whole before anything is emptied: a cut answer changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "guild/defence/guild_party_packet_retrieve.h"
#include "network/packet_types.h"
#include "parties/party_data.h"

namespace ns_guild_party {

class guild_party_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild_party.guild_party_connect_mgr";

  static guild_party_connect_mgr& instance();

  // Stage -1: every region. 1 when queued.
  int party_get(int32_t in_grade, int32_t in_stage);
  int party_user_get(const std::string& in_uid, int32_t in_grade, int32_t in_stage);
  int party_set(int32_t in_grade, int32_t in_stage, const ns_party::party_list* in_party_list,
                const ns_party::party_list* in_joker_list);

  int party_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.party_retrieve(in_fields, io_index);
  }
  int joker_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.joker_retrieve(in_fields, io_index);
  }

  void onPartyGetAns(const lib_network::packet* in_fields);
  void onPartyUserGetAns(const lib_network::packet* in_fields);
  void onPartySetAns(const lib_network::packet* in_fields);

 private:
  guild_party_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_guild_party
