/*
 * Runs the base exchange of two cards and records both changed slots itself.
 */
#include "guild/defence/guild_card_equip_info.h"

namespace ns_guild_card_equip {

bool guild_card_equip_info::exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                                     ns_card_equip::change_list* io_list) {
  // Both lookups must precede the exchange, which changes their results.
  const int32_t from = get_slot_index(in_src_inventory_index);
  const int32_t former = get_inventory_index(in_dest_slot);
  // The base rule itself, without the scene deck's own record.
  if (!card_equip_info_abstract::exchange(in_dest_slot, in_src_inventory_index, in_is_enable_check, io_list))
    return false;
  if (!in_is_enable_check) {
    // With card 15 in slot 1 and card 9 in slot 3, exchange(3, 15) records {1, 9}, then {3, 15}.
    io_list->push_back({from, former});
    io_list->push_back({in_dest_slot, in_src_inventory_index});
  }
  return true;
}

}  // namespace ns_guild_card_equip
