#pragma once
// The player's region card sets by stage index, in creation order.
// Placements run the deck rule, show the deck fail notices when asked,
// raise the region card event and send the changed slots at once; nothing
// is kept on the device.
#include <cstdint>
#include <string_view>
#include <vector>

#include "guild/defence/guild_card_equip_info.h"
#include "guild/defence/region_table.h"

namespace ns_guild_card_equip {

class guild_card_equip_info_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild_card_equip.guild_card_equip_info_mgr";
  using change_list = ns_card_equip::change_list;

  static guild_card_equip_info_mgr& instance();

  void init() { items_.reset(); }
  int reset() {
    init();
    return 1;
  }
  int reset_item(int32_t in_stage) { return items_.reset_item(in_stage); }
  guild_card_equip_info* get_item(int32_t in_stage, bool in_is_add) { return items_.get_item(in_stage, in_is_add); }
  const guild_card_equip_info* find(int32_t in_stage) const { return items_.find(in_stage); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  int equip_set(int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_refresh);
  int equip_set(int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_refresh, change_list* out_equip_list);
  bool check_equip_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_card, bool in_need_notice);
  // 1 done, 2 no regions, 0 a clearing failed.
  int reset_slot(int32_t in_card, int32_t in_except_stage_index, bool in_is_send_server);
  // The card out of every region, locally: no event, no request.
  bool unequip_all(int32_t in_card);

  bool is_equipped(int32_t in_card) const { return get_stage_index(in_card) >= 0; }
  bool is_equipped(int32_t in_stage, int32_t in_card) const { return get_equipped_slot(in_stage, in_card) >= 0; }
  int32_t get_equipped_slot(int32_t in_stage, int32_t in_card) const;
  int32_t get_inventory_index(int32_t in_stage, int32_t in_slot) const;
  int32_t get_stage_index(int32_t in_card) const;
  int check_exception() const { return 0; }
  int refresh_global_buff(bool, int32_t) const { return 0; }

 private:
  guild_card_equip_info_mgr() = default;

  ns_guild_party::region_table<guild_card_equip_info> items_;
};

}  // namespace ns_guild_card_equip
