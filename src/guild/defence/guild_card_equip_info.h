#pragma once
// The card set of one region the player holds: five slots (slot 4 for the
// monster card) under the deck rule, every changed slot recorded in the
// change list; an exchange records the card's old slot first.
#include <cstdint>
#include <memory>

#include "items/card_equip_info.h"

namespace ns_guild_card_equip {

class guild_card_equip_info final : public ns_card_equip::card_equip_info_abstract {
 public:
  using change_list = ns_card_equip::change_list;
  using equip_result = ns_card_equip::equip_result;

  explicit guild_card_equip_info(int32_t in_stage_index);

  // Every success is reported as SUCC.
  equip_result equip_set(int32_t in_slot, int32_t in_inventory_index, bool in_is_enable_check,
                         change_list* io_list) override;
  bool exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                change_list* io_list) override;

  int32_t stage_index() const { return stage_index_; }

 private:
  int32_t stage_index_ = -1;
};

using guild_card_equip_info_ptr = std::shared_ptr<guild_card_equip_info>;

}  // namespace ns_guild_card_equip
