/*
 * Cancels through the shared deck event, so other connected listeners hear it too.
 */
#include "item_screens/card/guild_deck_slots.h"

#include "items/card_equip_mgr.h"

namespace ns_card_ui::manage_guild::party::equip {

void list::before_pick_other() { ns_card_equip::card_equip_mgr::instance().dispatch_equip_cancel(); }

}  // namespace ns_card_ui::manage_guild::party::equip
