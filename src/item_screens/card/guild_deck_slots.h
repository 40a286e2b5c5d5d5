#pragma once
// The guild deck popup's slot row: the deck editor's row, but a tap on a
// filled slot drops what was armed before its card is picked, no tap is a
// CARD_FREE tutorial step and no slot marks new cards.
#include <string_view>

#include "item_screens/card/deck_slots.h"

namespace ns_card_ui::manage_guild::party::equip {

class list : public manage::party::equip::list {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.party.equip.list";

 protected:
  void before_pick_other() override;
  bool is_tutorial_step() const override { return false; }
  bool shows_new_marks() const override { return false; }
};

}  // namespace ns_card_ui::manage_guild::party::equip
