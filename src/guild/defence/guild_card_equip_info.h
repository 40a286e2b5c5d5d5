#pragma once
// The card set of one region the player holds: the guild battle scene's
// deck rule (five slots, slot 4 for the monster card) with every changed
// slot recorded, except that an exchange records the card's old slot first.
#include <cstdint>
#include <memory>

#include "frame/scene_enum.h"
#include "items/card_equip_enum.h"
#include "items/card_equip_info.h"

namespace ns_guild_card_equip {

class guild_card_equip_info final : public ns_card_equip::card_equip_info {
 public:
  explicit guild_card_equip_info(int32_t in_stage_index)
      : card_equip_info(ns_team::team_enum::MY_TEAM, ns_scene::scene_enum::GUILD_BATTLE, -1,
                        ns_card_equip::card_equip_enum::MAX_SLOT_COUNT),
        stage_index_(in_stage_index) {}

  bool exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                ns_card_equip::change_list* io_list) override;

  int32_t stage_index() const { return stage_index_; }

 private:
  int32_t stage_index_ = -1;
};

using guild_card_equip_info_ptr = std::shared_ptr<guild_card_equip_info>;

}  // namespace ns_guild_card_equip
