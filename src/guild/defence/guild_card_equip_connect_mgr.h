#pragma once
// The region card set request ("guild_card_equip_set2_req") and the reader
// of card set rows, from the login download and from the region fetch.
#include <cstdint>
#include <string_view>

#include "items/card_equip_info.h"
#include "network/packet_types.h"

namespace ns_guild_card_equip {

class guild_card_equip_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild_card_equip.guild_card_equip_connect_mgr";
  static constexpr int ROW_WIDTH = 3;  // stage, slot, card inventory index

  static guild_card_equip_connect_mgr& instance();

  // 1 when queued.
  int equip_set(int32_t in_grade, int32_t in_stage, const ns_card_equip::change_list* in_list);
  void onEquipSetAns(const lib_network::packet* in_fields);
  // Each row with a card placed forced through the deck model's routing (no
  // request, event or notice); a failed placement drops its row. 1 when rows were read.
  int card_equip_retrieve(const lib_network::packet* in_fields, int& io_index) const;

 private:
  guild_card_equip_connect_mgr() = default;
};

}  // namespace ns_guild_card_equip
