#include "guild/defence/guild_card_equip_info.h"

#include "items/card_equip_enum.h"

namespace ns_guild_card_equip {

guild_card_equip_info::guild_card_equip_info(int32_t in_stage_index)
    : card_equip_info_abstract(ns_team::team_enum::MY_TEAM), stage_index_(in_stage_index) {
  init(ns_card_equip::card_equip_enum::MAX_SLOT_COUNT);
}

guild_card_equip_info::equip_result guild_card_equip_info::equip_set(int32_t in_slot, int32_t in_inventory_index,
                                                                     bool in_is_enable_check, change_list* io_list) {
  const equip_result result = card_equip_info_abstract::equip_set(in_slot, in_inventory_index, in_is_enable_check,
                                                                  io_list);
  if (result == equip_result::SUCC_EXCHANGE) return equip_result::SUCC;
  if (result == equip_result::SUCC && !in_is_enable_check) io_list->push_back({in_slot, in_inventory_index});
  return result;
}

bool guild_card_equip_info::exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                                     change_list* io_list) {
  const int32_t from = get_slot_index(in_src_inventory_index);
  const int32_t former = get_inventory_index(in_dest_slot);
  if (!card_equip_info_abstract::exchange(in_dest_slot, in_src_inventory_index, in_is_enable_check, io_list))
    return false;
  if (!in_is_enable_check) {
    io_list->push_back({from, former});
    io_list->push_back({in_dest_slot, in_src_inventory_index});
  }
  return true;
}

}  // namespace ns_guild_card_equip
