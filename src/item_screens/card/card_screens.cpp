/*
 * Gathers the template registration of the card screens into one call and forwards the building of
 * the battle hand.
 */
#include "item_screens/card/card_screens.h"

#include "item_screens/card/card_album.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_pick_multi_result.h"
#include "item_screens/card/card_pick_popups.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/ingame_hand_template.h"

namespace ns_card_ui {

int register_card_screen_templates() {
  // The language does not fix the order in which these calls run, so none of them may depend on
  // another having registered first.
  return overview::register_card_view_templates() + manage::register_card_manage_templates() +
         register_card_album_templates() + register_card_pick_templates() +
         pick_multi_result::register_card_pick_multi_result_templates();
}

void build_battle_hand(engine::game_object& io_hand) { ingame::build_card_hand(io_hand); }

}  // namespace ns_card_ui
